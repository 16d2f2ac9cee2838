/*
 * Turns the two record tables into the save text and back. Writing goes through AppendArray, which
 * builds the text by hand in one string; reading parses the whole document first, then ReadRecords
 * makes fresh records from it. VisitFields names the fields in both directions. A failed read
 * gives no partial tables.
 */
#include "persistence/database_representation.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "persistence/field_json.h"
#include "persistence/record_fields.h"

namespace persistence {
namespace {

template <class Record>
void AppendArray(std::string& out, const char* key,
                 const std::vector<std::shared_ptr<Record>>& records) {
  out += '"';
  out += key;
  out += "\":[";
  bool first = true;
  for (const std::shared_ptr<Record>& record : records) {
    // A null entry is skipped before first changes, so null, A, B still gives {A},{B} without a
    // leading comma.
    if (record == nullptr) continue;
    out += first ? "{" : ",{";
    first = false;
    // The writer is made anew for each record because it remembers whether a comma is due.
    VisitFields(std::as_const(*record), FieldWriter(out));
    out += '}';
  }
  out += ']';
}

// The records of document[key] (none when the key is missing); false, with the reason
// in *failure, when it is not an array of readable records.
template <class Record>
bool ReadRecords(const nlohmann::json& document, const char* key,
                 std::vector<std::shared_ptr<Record>>& out, std::string* failure) {
  const auto it = document.find(key);
  if (it == document.end()) return true;
  if (!it->is_array()) {
    *failure = std::string("\"") + key + "\" is not an array";
    return false;
  }
  out.reserve(it->size());
  for (const nlohmann::json& entry : *it) {
    if (!entry.is_object()) {
      *failure = std::string("an entry of \"") + key + "\" is not an object";
      return false;
    }
    auto record = std::make_shared<Record>();
    FieldReader reader(entry);
    VisitFields(*record, reader);
    // Records read before a failure stay in out; FromJson drops them with the whole
    // representation.
    if (!reader.ok()) {
      *failure = std::string("an entry of \"") + key + "\" is unreadable: " + reader.failure();
      return false;
    }
    out.push_back(std::move(record));
  }
  return true;
}

}  // namespace

std::string DatabaseRepresentation::ToJson() const {
  std::string out = "{";
  AppendArray(out, "items", items);
  out += ',';
  AppendArray(out, "spells", spells);
  out += '}';
  return out;
}

std::optional<DatabaseRepresentation> DatabaseRepresentation::FromJson(std::string_view text,
                                                                       std::string* failure) {
  // The false turns parse exceptions off: bad text comes back as a discarded value, which the next
  // test catches.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    *failure = "it is not JSON";
    return std::nullopt;
  }
  if (!document.is_object()) {
    *failure = "it is not a JSON object";
    return std::nullopt;
  }
  DatabaseRepresentation representation;
  // The || stops at a failure of the items, so the spells cannot overwrite its reason.
  if (!ReadRecords(document, "items", representation.items, failure) ||
      !ReadRecords(document, "spells", representation.spells, failure)) {
    return std::nullopt;
  }
  return representation;
}

}  // namespace persistence
