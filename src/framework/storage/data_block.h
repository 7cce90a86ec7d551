#pragma once

#include <iosfwd>
#include <string>

namespace framework {

class BlockReader;
class BlockWriter;

// A record that is stored as one line of fields. A subclass writes and reads its fields in the same order. Nothing is
// escaped, so no field may hold the separator or a line break.
class DataBlock {
 public:
  static constexpr char Separator = '\t';
  static constexpr char ArraySeparator = ',';
  static constexpr const char* DateTimeFormat = "yyyy.MM.dd_HH:mm";

  virtual ~DataBlock() = default;

  virtual void Save(std::ostream& theWriter) const { Save(theWriter, Separator); }
  // At the end of the stream the record keeps its values.
  virtual void Load(std::istream& theReader) { Load(theReader, Separator); }
  virtual void Save(std::ostream& theWriter, char theSeparator) const;
  virtual void Load(std::istream& theReader, char theSeparator);
  virtual void WriteData(BlockWriter& /*theWriter*/) const {}
  virtual void ReadData(BlockReader& /*theReader*/) {}
  // What Save writes and Load reads.
  virtual std::string GetData() const;
  virtual void SetData(const std::string& theBuffer);
};

}  // namespace framework
