#pragma once

#include <vector>

#include "common/prelude.h"

namespace boats {

// An endless row of a few pieces: as the viewer travels, the piece that is farthest behind moves to the front.
class LeapFrogRow : public Component {
 public:
  std::vector<Template> _prefabs;
  int count = 3;
  float interval = 50;

  void OnFrame() override;

 protected:
  LeapFrogRow() = default;

  // Centred on the viewer.
  void PlacePieces();
  virtual void OnLeap(Object /*piece*/) {}

  std::vector<Object> _pieces;

 private:
  float ViewerPlace() const;
  void Leap(float direction);

  float _lastPlace = 0;
};

// A row of background pieces.
class PoolingSew : public LeapFrogRow {
 public:
  void OnFirstFrame() override { PlacePieces(); }

 private:
  void OnLeap(Object piece) override { piece.SetActive(true); }
};

}  // namespace boats
