#include "persistence/record.h"

#include <list>
#include <new>

namespace boats {
namespace {

std::list<RecordType>& Registry() {
  static std::list<RecordType> types;
  return types;
}

}  // namespace

const RecordType& RecordType::Register(RecordType type) { return Registry().emplace_front(std::move(type)); }

const RecordType* RecordType::Find(std::string_view library, std::string_view name) {
  for (const RecordType& type : Registry()) {
    if (type.library == library && type.name == name) return &type;
  }
  return nullptr;
}

// Back-references let a flat file chain records without limit, so the outermost record frees the chain in a loop.
// Where memory has run out, the fields go with the record, as those of a short chain would.
Record::~Record() {
  static thread_local std::vector<Table>* waiting = nullptr;
  if (waiting) {
    try {
      waiting->push_back(std::move(_fields));
    } catch (const std::bad_alloc&) {
    }
    return;
  }
  std::vector<Table> tables;
  try {
    tables.push_back(std::move(_fields));
  } catch (const std::bad_alloc&) {
    return;
  }
  waiting = &tables;
  while (!tables.empty()) {
    const Table freed = std::move(tables.back());
    tables.pop_back();
  }
  waiting = nullptr;
}

bool Record::Set(const Value& field, Value value) {
  Value* present = _fields.Find(field);
  if (present) *present = std::move(value);
  return present;
}

}  // namespace boats
