/*
 * Turns a record into one line of text and back, leaving the fields to the virtual WriteData and
 * ReadData. The string forms go through the stream forms, so an override of those applies to both.
 */
#include "framework/storage/data_block.h"

#include <sstream>

#include "framework/storage/block_reader.h"
#include "framework/storage/block_writer.h"

namespace framework {

void DataBlock::Save(std::ostream& theWriter, char theSeparator) const {
  BlockWriter writer(&theWriter, theSeparator);
  WriteData(writer);
  // WriteData only gathers fields in the writer; the stream gets nothing before this call.
  writer.WriteBlock();
}

void DataBlock::Load(std::istream& theReader, char theSeparator) {
  BlockReader reader(&theReader, theSeparator);
  if (reader.ReadBlock()) ReadData(reader);
}

std::string DataBlock::GetData() const {
  std::ostringstream text;
  Save(text);
  return text.str();
}

void DataBlock::SetData(const std::string& theBuffer) {
  std::istringstream text(theBuffer);
  Load(text);
}

}  // namespace framework
