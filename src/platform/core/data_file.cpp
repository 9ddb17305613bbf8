/*
 * Turns TOML text into a tree of DataNode values, and checks type and range when a value is read.
 * Load gets the text through Assets, parses it and copies the parser's tree, so that each node
 * keeps its own file, key and line. Lookups and typed readers that meet something unsuitable end
 * in Fail, which builds its message from those three.
 */
#include "platform/core/data_file.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <charconv>

namespace spud {

/// Copies the parser's tree into ours, so that no other file pays for the parser's header.
struct DataNodeReader {
    std::string file;

    DataNode Read(const toml::node& source, std::string_view key) const {
        DataNode node;
        node.file = file;
        node.key = key;
        node.line = std::max(1, static_cast<int>(source.source().begin.line));
        if (const toml::table* table = source.as_table()) {
            node.kind = DataNode::Kind::Table;
            // The parser keeps a table sorted by key, so Members() follows that order and not the
            // file's.
            for (const auto& [name, member] : *table) node.children.push_back(Read(member, name.str()));
        } else if (const toml::array* array = source.as_array()) {
            node.kind = DataNode::Kind::Array;
            // An item takes its list's key, so that a message about the item can name the list.
            for (const toml::node& item : *array) node.children.push_back(Read(item, key));
        }
        // At most one of these matches. Tables, arrays, dates and times match none and leave the
        // value empty, which the typed readers refuse.
        if (const auto* flag = source.as_boolean()) node.value = flag->get();
        if (const auto* whole = source.as_integer()) node.value = whole->get();
        if (const auto* number = source.as_floating_point()) node.value = number->get();
        if (const auto* text = source.as_string()) node.value = text->get();
        return node;
    }
};

DataNode DataNode::Load(std::string_view path) {
    const DataNodeReader reader{fmt::format("assets/{}", path)};
    try {
        // The empty key marks the root, which Fail calls "the file". A DataError from reading the
        // file passes through uncaught, as it already names its path.
        return reader.Read(toml::parse(Assets().Read(path)), "");
    } catch (const toml::parse_error& error) {
        throw DataError(fmt::format("{}:{}: {}", reader.file, error.source().begin.line, error.description()));
    }
}

void DataNode::Fail(std::string_view problem) const {
    const std::string subject = key.empty() ? "the file" : fmt::format("'{}'", key);
    throw DataError(fmt::format("{}:{}: {} {}", file, line, subject, problem));
}

const std::vector<DataNode>& DataNode::Members() const {
    if (kind != Kind::Table) Fail("must be a table");
    return children;
}

const std::vector<DataNode>& DataNode::Items() const {
    if (kind != Kind::Array) Fail("must be a list");
    return children;
}

const DataNode* DataNode::Find(std::string_view member) const {
    // Members() refuses a node that is not a table, so null means only that the table lacks this
    // key.
    for (const DataNode& child : Members()) {
        if (child.key == member) return &child;
    }
    return nullptr;
}

const DataNode& DataNode::operator[](std::string_view member) const {
    const DataNode* found = Find(member);
    if (!found) Fail(fmt::format("needs '{}'", member));
    return *found;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const DataNode& child : Members()) {
        if (std::find(keys.begin(), keys.end(), child.key) == keys.end()) {
            // Failing on the child makes the message carry the line of the unknown key's value,
            // not that of the table.
            child.Fail(fmt::format("is not one of the keys known here: {}", fmt::join(keys, ", ")));
        }
    }
}

bool DataNode::Bool() const {
    const bool* flag = std::get_if<bool>(&value);
    if (!flag) Fail("must be true or false");
    return *flag;
}

int DataNode::Int(int min, int max) const {
    const int64_t* whole = std::get_if<int64_t>(&value);
    // A number written with a decimal point is held as a double, so 2.0 is refused here.
    if (!whole || *whole < min || *whole > max)
        Fail(fmt::format("must be a whole number from {} to {}", min, max));
    return static_cast<int>(*whole);
}

float DataNode::Float(float min, float max) const {
    // Stays NaN when the value is no number at all. NaN fails both comparisons below, so the
    // negated test refuses it together with numbers out of range.
    double number = std::numeric_limits<double>::quiet_NaN();
    if (const int64_t* whole = std::get_if<int64_t>(&value)) number = static_cast<double>(*whole);
    if (const double* real = std::get_if<double>(&value)) number = *real;
    // Narrowing comes before the range check: 0.1 as a double lies just below 0.1f, and would
    // otherwise be refused where `min` is 0.1f.
    const auto narrowed = static_cast<float>(number);
    if (!(narrowed >= min && narrowed <= max)) Fail(fmt::format("must be a number from {} to {}", min, max));
    return narrowed;
}

const std::string& DataNode::String() const {
    const std::string* text = std::get_if<std::string>(&value);
    if (!text) Fail("must be a text in quotes");
    return *text;
}

Color DataNode::AsColor() const {
    const std::string& text = String();
    const char* end = text.data() + text.size();
    uint32_t rgb = 0;
    // Seven characters leave six digits after the '#', and the parse must use them all: "#E8453G"
    // stops at the G and is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        Fail("must be a colour such as \"#E8453C\"");
    }
    return Hex(rgb);
}

Vec2 DataNode::AsVec2() const {
    constexpr float kFar = 100000;
    // Items() refuses anything but a list, and the size check must come before children[0] and
    // children[1] are touched.
    if (Items().size() != 2) Fail("must be a list of two numbers");
    return {children[0].Float(-kFar, kFar), children[1].Float(-kFar, kFar)};
}

int DataNode::Choice(std::initializer_list<std::string_view> names) const {
    const auto* found = std::find(names.begin(), names.end(), String());
    if (found == names.end()) Fail(fmt::format("must be one of: {}", fmt::join(names, ", ")));
    // The result is an index, so the order of `names` matters: among "left", "right", the text
    // "right" gives 1.
    return static_cast<int>(found - names.begin());
}

// In this and the three readers below, the fallback covers only a missing member. One that is
// present with a wrong type or range is still refused, and the fallback itself is not
// range-checked.
bool DataNode::BoolOr(std::string_view member, bool fallback) const {
    const DataNode* found = Find(member);
    return found ? found->Bool() : fallback;
}

int DataNode::IntOr(std::string_view member, int fallback, int min, int max) const {
    const DataNode* found = Find(member);
    return found ? found->Int(min, max) : fallback;
}

float DataNode::FloatOr(std::string_view member, float fallback, float min, float max) const {
    const DataNode* found = Find(member);
    return found ? found->Float(min, max) : fallback;
}

std::string DataNode::StringOr(std::string_view member, std::string_view fallback) const {
    const DataNode* found = Find(member);
    return found ? found->String() : std::string(fallback);
}

}  // namespace spud
