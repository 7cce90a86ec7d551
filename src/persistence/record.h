#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "persistence/value.h"

namespace boats {

// A type that files name. Only a registered one can be read back.
struct RecordType {
  std::string library;
  std::string name;
  // The stored fields in their order, each with the value that a new record has.
  Table fields;

  // The result lives for the whole run.
  static const RecordType& Register(RecordType type);
  // Null when there is none.
  static const RecordType* Find(std::string_view library, std::string_view name);
};

// An object that is stored field by field. One that is met twice is stored once, and is one object again when read.
class Record {
 public:
  explicit Record(const RecordType& type) : _type(type), _fields(type.fields) {}
  ~Record();

  const RecordType& Type() const { return _type; }
  const Table& Fields() const { return _fields; }
  // False when the type has no such field.
  bool Set(const Value& field, Value value);

 private:
  const RecordType& _type;
  Table _fields;
};

}  // namespace boats
