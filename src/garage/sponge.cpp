/*
 * Turns a long enough rub on the boat into a wash. SpongeTrigger calls SpongeStart, SpongeRub and
 * SpongeStop; rubElapsed adds up frame time until Wipe raises the foam, and two delayed calls then
 * clear the paint and finish. SpongeStart sets canRub, while Wipe and SpongeStop clear it, so one
 * rub washes once at most.
 */
#include "garage/sponge.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "garage/brush.h"
#include "garage/sponge_trigger.h"
#include "garage/ui_garage.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat/boat_view.h"
#include "ride/boat_data.h"

namespace boats {
namespace {

constexpr float kSecondsAfterClear = 0.5f;

// Evenly spread over what is painted of the texture, measured from its centre.
std::vector<Vec2> PlacesOn(Texture texture) {
  constexpr int kSpacing = 12;
  const Vec2 center = Vec2(texture.Width(), texture.Height()) / 2.f;
  std::vector<Vec2> places;
  // A 24 by 24 texture is sampled at 0 and 12 both ways, which gives up to four places; the first,
  // less the centre (12, 12), is (-12, -12) before the division. Wholly transparent pixels are
  // left out.
  for (int y = 0; y < texture.Height(); y += kSpacing) {
    for (int x = 0; x < texture.Width(); x += kSpacing) {
      if (texture.GetPixel(x, y).a != 0) places.push_back((Vec2(x, y) - center) / Sprite::kPixelsPerUnit);
    }
  }
  return places;
}

}  // namespace

void Sponge::OnCreate() {
  instance = this;
  _colvane = PaintDepartment::instance->colvane;
  _source = object.Add<AudioSource>();
  _source->clip = audioClip;
  _source->loop = true;
  _source->volume = 0;
  _source->Play();
}

void Sponge::OnFirstFrame() {
  const Handle<BoatDrag> boat = BoatData::instance->currentBoatDrag;
  if (!boat) return;
  _spongeTrigger = boat->object.Add<SpongeTrigger>();
  _spongeTrigger->OnSpongeStart = {this, &Sponge::SpongeStart};
  _spongeTrigger->OnSpongeRub = {this, &Sponge::SpongeRub};
  _spongeTrigger->OnSpongeStop = {this, &Sponge::SpongeStop};

  const std::vector<Vec2> places = PlacesOn(BoatView::mainTexture);
  for (const auto& foam : {foamOne, foamTwo}) {
    foam->object.SetPosition(boat->object.Position2D());
    foam->shape = EmitterShape::Points;
    foam->shapePoints = places;
  }
}

void Sponge::UseSponge(bool) {
  if (!_colvane || !_spongeTrigger) return;
  // Comes first because it resets the sponge too, which turns the tool back and switches the
  // trigger off.
  TakeInHand();
  tool.SetLocalAngle(kInHandAngle);
  _colvane->UsePaster(Texture::Create(2, 2), false);  // A paster that does not paste by itself paints nothing.
  _spongeTrigger->SetActive(true);
  PaintDepartment::instance->lastBrush = nullptr;
}

void Sponge::Reset() {
  if (_spongeTrigger) _spongeTrigger->SetActive(false);
  tool.SetLocalAngle(0);
  PaintTool::Reset();
}

void Sponge::FollowPointer() {
  foamSponge->object.SetPosition(Camera::Main()->ScreenToWorld(Input::PointerPosition()));
}

void Sponge::SpongeStart() {
  // It stays in hand while the boat is with the stickers, where a finger must not wash them off.
  if (!object.ActiveInHierarchy()) return;
  // Starting from zero means that the whole rubDuration must be rubbed in one go.
  rubElapsed = 0;
  canRub = true;
  FollowPointer();
  // Stops the fade that SpongeStop may have left running, which would work against the rising
  // volume.
  Tweens::Kill(_source);
  _source->Play();
  foamSponge->Play();
}

void Sponge::SpongeRub() {
  if (!canRub) return;
  if (!_colvane || !_colvane->object.ActiveInHierarchy()) return SpongeStop();
  FollowPointer();
  rubElapsed += Time::Delta();
  _source->volume = Clamp01(_source->volume + Time::Delta());
  if (rubElapsed >= rubDuration) Wipe();
}

void Sponge::Wipe() {
  canRub = false;
  foamOne->Play();
  foamTwo->Play();
  _onWipe.Raise();
  // By default the paint goes after 0.5 seconds and FinishWipe follows at 1 second. Both run on
  // unscaled time, so a paused game does not hold them up.
  Tweens::DelayedCall(clearDelay, this, &Sponge::Clear).SetUnscaled();
  Tweens::DelayedCall(clearDelay + kSecondsAfterClear, this, &Sponge::FinishWipe).SetUnscaled();
}

void Sponge::SpongeStop() {
  Tweens::Kill(_source);
  Tweens::Field(_source, &AudioSource::volume, 0, clearDelay);
  canRub = false;
  foamSponge->Stop();
}

void Sponge::Clear() {
  UIGarage::instance->canGoBoatScene = false;
  if (!resetTexture) {
    PaintDepartment::instance->ClearPaintTexture();
  } else if (BoatView::mainTexture) {
    // The bytes are copied as they are, so both textures need the same size and format.
    BoatView::mainTexture.LoadRawData(BoatView::firstLoadTexture.RawData());
    BoatView::mainTexture.Apply();
    PaintDepartment::instance->SetPaintTexture(BoatView::mainTexture);
  }
  SpongeStop();
}

void Sponge::FinishWipe() {
  const Handle<Brush> brush = PaintDepartment::instance->lastBrush;
  // The sponge leaves lastBrush empty, so a brush here was taken up after the rub; it is set up
  // again for the washed texture.
  if (brush && UIGarage::instance->currentDepartmentIndex == DepartmentsController::kPainting) brush->UseBrush();
  UIGarage::instance->canGoBoatScene = true;
}

}  // namespace boats
