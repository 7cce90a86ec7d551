#include "persistence/record.h"

#include <list>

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
Record::~Record() {
  static thread_local std::vector<Table>* waiting = nullptr;
  if (waiting) {
    waiting->push_back(std::move(_fields));
    return;
  }
  std::vector<Table> tables;
  tables.push_back(std::move(_fields));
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
