#include "shell/Json.h"

#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>
#include <type_traits>

namespace Shell::Json {

namespace dom = simdjson::dom;
namespace internal = simdjson::internal;

struct Document::Tape {
    dom::document Parsed;
};

// A Node is a simdjson element kept as its bytes, so that this header alone pulls simdjson in.
struct Access {
    static_assert(sizeof(dom::element) == sizeof(Node::Raw) && std::is_trivially_copyable_v<dom::element>);
    static_assert(sizeof(internal::tape_ref) == sizeof(Node::Raw) && std::is_trivially_copyable_v<internal::tape_ref>);
    static_assert(sizeof(dom::array::iterator) == sizeof(Node::Raw) &&
                  std::is_trivially_copyable_v<dom::array::iterator>);

    template <class T> static T As(const Node::Raw& raw)
    {
        T value;
        std::memcpy(static_cast<void*>(&value), raw.data(), sizeof value);
        return value;
    }
    template <class T> static Node::Raw RawOf(const T& value)
    {
        Node::Raw raw;
        std::memcpy(raw.data(), static_cast<const void*>(&value), sizeof raw);
        return raw;
    }

    static dom::element Element(Node node) { return As<dom::element>(node.raw_); }
    static Node Wrap(dom::element element) { return Node(RawOf(element)); }
    static Node::Raw RawOf(Node node) { return node.raw_; }
    static Node::Iterator IteratorAt(dom::array::iterator at)
    {
        Node::Iterator it;
        it.raw_ = RawOf(at);
        return it;
    }
    static dom::array::iterator Position(const Node::Iterator& it) { return As<dom::array::iterator>(it.raw_); }
    static void Move(Node::Iterator& it, dom::array::iterator to) { it.raw_ = RawOf(to); }
    static Document Make(std::unique_ptr<Document::Tape> tape) { return Document(std::move(tape)); }
    static dom::array ArrayOrEmpty(Node node);
};

namespace {

using Access = Json::Access;
using Type = dom::element_type;

// Raised each time a document goes, so that a remembered place in one is never taken for a place in another
// that came to the same address.
std::atomic<std::uint64_t> documentsGone{0};

[[noreturn]] void Fail(const std::string& what)
{
    throw Error(what);
}

// A document from text simdjson is sure to accept.
Document FromSimpleText(const char* text)
{
    auto tape = std::make_unique<Document::Tape>();
    dom::parser parser;
    if (parser.parse_into_document(tape->Parsed, text, std::strlen(text)).error())
        Fail("cannot build a constant document");
    return Access::Make(std::move(tape));
}

const Document& NullDocument()
{
    static const Document document = FromSimpleText("null");
    return document;
}

const Document& EmptyList()
{
    static const Document document = FromSimpleText("[]");
    return document;
}

Type TypeOf(Node node)
{
    return Access::Element(node).type();
}

// Parsers and parsed tapes are kept for the next document, so that reading a file does not first fault in the
// pages of freshly mapped buffers. Only those of documents up to a size the program's own files reach are kept.
constexpr std::size_t LargestKept = std::size_t(16) << 20;
constexpr std::size_t SparesKept = 2;

struct Spares {
    std::mutex Lock;
    std::vector<std::unique_ptr<dom::parser>> Parsers;
    std::vector<std::unique_ptr<Document::Tape>> Tapes;
};

// Never destroyed: documents that outlive everything else still hand their tapes back.
Spares& Kept()
{
    static Spares* spares = new Spares;
    return *spares;
}

template <class T> std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>> Spares::*list)
{
    Spares& spares = Kept();
    const std::lock_guard lock(spares.Lock);
    if ((spares.*list).empty())
        return std::make_unique<T>();
    std::unique_ptr<T> spare = std::move((spares.*list).back());
    (spares.*list).pop_back();
    return spare;
}

template <class T> void GiveBack(std::vector<std::unique_ptr<T>> Spares::*list, std::unique_ptr<T> spare)
{
    Spares& spares = Kept();
    const std::lock_guard lock(spares.Lock);
    if ((spares.*list).size() < SparesKept)
        (spares.*list).push_back(std::move(spare));
}

// The tape as simdjson lays it out: a word per value, the type in the top byte; an object's or array's word
// holds the index after its end in the low 32 bits, a string's the offset of its length and bytes in the string
// buffer, and a number takes a second word.
constexpr std::uint64_t PayloadMask = (std::uint64_t(1) << 56) - 1;

std::string_view KeyAt(const dom::document& parsed, std::uint64_t word)
{
    const std::uint8_t* at = parsed.string_buf.get() + (word & PayloadMask);
    std::uint32_t size = 0;
    std::memcpy(&size, at, sizeof size);
    return std::string_view(reinterpret_cast<const char*>(at + sizeof size), size);
}

std::size_t AfterValue(const std::uint64_t* tape, std::size_t at)
{
    switch (char(tape[at] >> 56)) {
    case '{':
    case '[': return std::size_t(std::uint32_t(tape[at]));
    case 'l':
    case 'u':
    case 'd': return at + 2;
    default: return at + 1;
    }
}

// A key told apart from others by its length and a few of its bytes: keys of different marks differ.
std::uint64_t MarkOf(std::string_view key)
{
    std::uint64_t mark = key.size();
    if (!key.empty())
        mark = mark << 24 | std::uint64_t(std::uint8_t(key.front())) << 16 |
               std::uint64_t(std::uint8_t(key[key.size() / 2])) << 8 | std::uint8_t(key.back());
    return mark;
}

// The same for an object of many keys: sorted, then side by side.
bool RepeatsKeyOfMany(const dom::document& parsed, std::size_t at)
{
    std::vector<std::string_view> keys;
    const std::uint64_t* tape = parsed.tape.get();
    const std::size_t end = std::size_t(std::uint32_t(tape[at])) - 1;
    for (std::size_t key = at + 1; key < end; key = AfterValue(tape, key + 1))
        keys.push_back(KeyAt(parsed, tape[key]));
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
}

// Whether the object whose word is at `at` holds a key twice. Keys are compared whole only where their marks
// agree: pair by pair in a small object, through an open table of twice as many places in a larger one.
bool RepeatsKey(const dom::document& parsed, std::size_t at)
{
    constexpr std::size_t Paired = 16, Tabled = 64;
    // Left unset until filled, as string views are not: setting them all costs more than the check of an object
    // of a few keys.
    std::array<std::uint64_t, Tabled> marks;
    std::array<const char*, Tabled> starts;
    std::array<std::size_t, Tabled> sizes;
    const std::uint64_t* tape = parsed.tape.get();
    const std::size_t end = std::size_t(std::uint32_t(tape[at])) - 1;
    std::size_t count = 0;
    for (std::size_t key = at + 1; key < end; key = AfterValue(tape, key + 1)) {
        if (count == Tabled)
            return RepeatsKeyOfMany(parsed, at);
        const std::string_view text = KeyAt(parsed, tape[key]);
        starts[count] = text.data();
        sizes[count] = text.size();
        marks[count] = MarkOf(text);
        ++count;
    }
    const auto same = [&](std::size_t i, std::size_t j) {
        return marks[i] == marks[j] && std::memcmp(starts[i], starts[j], sizes[i]) == 0;
    };
    if (count <= Paired) {
        for (std::size_t i = 1; i < count; ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (same(i, j))
                    return true;
        return false;
    }
    std::array<std::uint8_t, 2 * Tabled> places;
    places.fill(0xFF);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t place = std::size_t((marks[i] * 0x9E3779B97F4A7C15ull) >> 57);
        for (; places[place] != 0xFF; place = (place + 1) % places.size())
            if (same(places[place], i))
                return true;
        places[place] = std::uint8_t(i);
    }
    return false;
}

// Whether any object of the document holds a key twice: one pass along the tape.
bool HasRepeatedKey(const dom::document& parsed)
{
    const std::uint64_t* tape = parsed.tape.get();
    const std::size_t end = std::size_t(tape[0] & PayloadMask);
    for (std::size_t at = 1; at < end;) {
        switch (char(tape[at] >> 56)) {
        case '{':
            if (RepeatsKey(parsed, at))
                return true;
            ++at;
            break;
        case 'l':
        case 'u':
        case 'd': at += 2; break;
        default: ++at;
        }
    }
    return false;
}

// A document's tape goes back to the spares; any place in it remembered for a search is forgotten.
void Retire(std::unique_ptr<Document::Tape> tape)
{
    if (!tape)
        return;
    documentsGone.fetch_add(1, std::memory_order_relaxed);
    if (tape->Parsed.capacity() <= LargestKept)
        GiveBack(&Spares::Tapes, std::move(tape));
}

// simdjson's reading, or nothing where it refuses the text or the text repeats a key.
std::optional<Document> ParseDirectly(const char* data, std::size_t size, bool padded)
{
    std::unique_ptr<dom::parser> parser = Take(&Spares::Parsers);
    // Deep enough for any document of this size, so depth alone never refuses one nlohmann reads.
    const std::size_t depth = size / 2 + 2;
    if (parser->capacity() < size || parser->max_depth() < depth)
        if (parser->allocate(std::max<std::size_t>(size, 64), depth) != simdjson::SUCCESS)
            return std::nullopt;
    std::unique_ptr<Document::Tape> tape = Take(&Spares::Tapes);
    const bool parsed = !parser->parse_into_document(tape->Parsed, data, size, !padded).error();
    if (size <= LargestKept)
        GiveBack(&Spares::Parsers, std::move(parser));
    if (!parsed || HasRepeatedKey(tape->Parsed)) {
        Retire(std::move(tape));
        return std::nullopt;
    }
    return Access::Make(std::move(tape));
}

} // namespace

Node::Node() : raw_(Access::RawOf(NullDocument())) {}

bool Node::IsNull() const { return TypeOf(*this) == Type::NULL_VALUE; }
bool Node::IsBool() const { return TypeOf(*this) == Type::BOOL; }
bool Node::IsNumber() const
{
    const Type type = TypeOf(*this);
    return type == Type::INT64 || type == Type::UINT64 || type == Type::DOUBLE;
}
bool Node::IsInteger() const
{
    const Type type = TypeOf(*this);
    return type == Type::INT64 || type == Type::UINT64;
}
bool Node::IsUnsigned() const
{
    const dom::element element = Access::Element(*this);
    return element.type() == Type::UINT64 ||
           (element.type() == Type::INT64 && element.get_int64().value_unsafe() >= 0);
}
bool Node::IsFloat() const { return TypeOf(*this) == Type::DOUBLE; }
bool Node::IsString() const { return TypeOf(*this) == Type::STRING; }
bool Node::IsArray() const { return TypeOf(*this) == Type::ARRAY; }
bool Node::IsObject() const { return TypeOf(*this) == Type::OBJECT; }

std::size_t Node::Size() const
{
    const dom::element element = Access::Element(*this);
    if (element.type() == Type::ARRAY)
        return element.get_array().value_unsafe().size();
    if (element.type() == Type::OBJECT)
        return element.get_object().value_unsafe().size();
    return 0;
}

bool Node::Contains(std::string_view key) const
{
    return IsObject() && Find(*this, key).has_value();
}

dom::array Access::ArrayOrEmpty(Node node)
{
    dom::array elements;
    if (Element(node).get_array().get(elements) == simdjson::SUCCESS)
        return elements;
    return Element(EmptyList()).get_array().value_unsafe();
}

Node::Iterator Node::begin() const
{
    return Access::IteratorAt(Access::ArrayOrEmpty(*this).begin());
}

Node::Iterator Node::end() const
{
    return Access::IteratorAt(Access::ArrayOrEmpty(*this).end());
}

Node::Iterator& Node::Iterator::operator++()
{
    dom::array::iterator at = Access::Position(*this);
    ++at;
    Access::Move(*this, at);
    return *this;
}

Document::Document() : Node(NullDocument()) {}
Document::Document(std::unique_ptr<Tape> tape) : Node(Access::RawOf(tape->Parsed.root())), tape_(std::move(tape)) {}
Document::Document(Document&& other) noexcept : Node(other), tape_(std::move(other.tape_)) {}
Document& Document::operator=(Document&& other) noexcept
{
    if (this != &other) {
        Retire(std::move(tape_));
        static_cast<Node&>(*this) = other;
        tape_ = std::move(other.tape_);
    }
    return *this;
}
Document::~Document()
{
    Retire(std::move(tape_));
}

Document Parse(const QByteArray& text)
{
    static_assert(simdjson::SIMDJSON_PADDING <= std::size_t(Padding));
    static_assert(simdjson::SIMDJSON_MAXSIZE_BYTES == std::size_t(MaxDocumentSize));
    // Past simdjson's reach the other reader would be tried, holding many times the text before it failed too.
    if (text.size() > MaxDocumentSize)
        Fail("the document is too large to be read");
    const bool padded = text.capacity() - text.size() >= Padding;
    if (std::optional<Document> direct = ParseDirectly(text.constData(), std::size_t(text.size()), padded))
        return std::move(*direct);
    // What simdjson alone cannot give as nlohmann reads it: nlohmann's reading, written again without what
    // simdjson refuses, or nlohmann's refusal.
    Value value;
    try {
        value = Value::parse(text.constBegin(), text.constEnd());
    } catch (const nlohmann::json::exception& e) {
        Fail(e.what());
    }
    const QByteArray normal = Dump(value);
    std::optional<Document> document = ParseDirectly(normal.constData(), std::size_t(normal.size()), false);
    if (!document)
        Fail("the document cannot be read");
    return std::move(*document);
}

Node At(Node object, std::string_view key)
{
    const std::optional<Node> member = Find(object, key);
    if (!member)
        Fail("missing key " + std::string(key));
    return *member;
}

std::optional<Node> Find(Node object, std::string_view key)
{
    dom::object members;
    if (Access::Element(object).get_object().get(members) != simdjson::SUCCESS)
        Fail("not an object where " + std::string(key) + " was looked for");
    // Readers mostly ask for an object's keys in the order they were written: the search starts after the key
    // found last in the same object, and comes round to it.
    thread_local struct {
        std::array<std::uintptr_t, 2> Object{};
        std::uint64_t Gone = 0;
        dom::object::iterator After;
    } last;
    const auto end = members.end();
    const std::uint64_t gone = documentsGone.load(std::memory_order_relaxed);
    const bool same = last.Object == Access::RawOf(object) && last.Gone == gone;
    const dom::object::iterator start = same ? last.After : members.begin();
    const auto search = [&](dom::object::iterator from, dom::object::iterator to) -> std::optional<Node> {
        for (auto it = from; it != to; ++it) {
            if (it.key_equals(key)) {
                last.Object = Access::RawOf(object);
                last.Gone = gone;
                last.After = it;
                ++last.After;
                return Access::Wrap(it.value());
            }
        }
        return std::nullopt;
    };
    if (std::optional<Node> found = search(start, end))
        return found;
    return same ? search(members.begin(), start) : std::nullopt;
}

std::size_t PlaceOf(std::uint64_t mark, std::size_t places)
{
    return std::size_t((mark * 0x9E3779B97F4A7C15ull) >> 40) & (places - 1);
}

KeySet::KeySet(const std::vector<std::string_view>& keys) : keys_(keys)
{
    std::size_t places = 16;
    while (places < 2 * keys.size())
        places *= 2;
    places_.assign(places, -1);
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        marks_.push_back(MarkOf(keys_[i]));
        firstOf_.push_back(std::size_t(std::find(keys_.begin(), keys_.end(), keys_[i]) - keys_.begin()));
        if (firstOf_.back() != i)
            continue;
        std::size_t place = PlaceOf(marks_[i], places);
        while (places_[place] >= 0)
            place = (place + 1) & (places - 1);
        places_[place] = std::int32_t(i);
    }
}

void KeySet::Find(Node object, std::vector<std::optional<Node>>& members) const
{
    dom::object all;
    if (Access::Element(object).get_object().get(all) != simdjson::SUCCESS)
        Fail("not an object where its keys were looked for");
    members.assign(keys_.size(), std::nullopt);
    const std::size_t mask = places_.size() - 1;
    // A document holds each key of an object once (see Parse), so a member is the one of its key.
    for (auto it = all.begin(); it != all.end(); ++it) {
        const std::string_view key = it.key();
        const std::uint64_t mark = MarkOf(key);
        for (std::size_t place = PlaceOf(mark, places_.size()); places_[place] >= 0; place = (place + 1) & mask) {
            const std::size_t index = std::size_t(places_[place]);
            if (marks_[index] == mark && keys_[index] == key) {
                members[index] = Access::Wrap(it.value());
                break;
            }
        }
    }
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (firstOf_[i] != i)
            members[i] = members[firstOf_[i]];
}

Node At(Node array, std::size_t index)
{
    dom::array elements;
    if (Access::Element(array).get_array().get(elements) != simdjson::SUCCESS)
        Fail("not a list");
    dom::element element;
    if (elements.at(index).get(element) != simdjson::SUCCESS)
        Fail("no element " + std::to_string(index));
    return Access::Wrap(element);
}

bool ToBool(Node value)
{
    const dom::element element = Access::Element(value);
    if (element.type() == Type::BOOL)
        return element.get_bool().value_unsafe();
    // 0 and 1 stand for false and true; any other number is no flag, and taken as true it would be saved so.
    if (value.IsNumber()) {
        const double number = ToDouble(value);
        if (number == 0.0 || number == 1.0)
            return number != 0.0;
        Fail("a number other than 0 or 1 where true or false is due");
    }
    Fail("not a Boolean");
}

double ToDouble(Node value)
{
    const dom::element element = Access::Element(value);
    double number = 0;
    switch (element.type()) {
    case Type::DOUBLE: number = element.get_double().value_unsafe(); break;
    case Type::INT64: number = double(element.get_int64().value_unsafe()); break;
    case Type::UINT64: number = double(element.get_uint64().value_unsafe()); break;
    default: Fail("not a number");
    }
    if (!std::isfinite(number))
        Fail("not a finite number");
    return number;
}

std::int64_t ToInt(Node value)
{
    const dom::element element = Access::Element(value);
    if (element.type() == Type::INT64)
        return element.get_int64().value_unsafe();
    // simdjson keeps a whole number as unsigned only above the signed range.
    if (element.type() == Type::UINT64)
        Fail("number too large");
    const double number = std::round(ToDouble(value));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (number >= 9223372036854775808.0 || number < -9223372036854775808.0)
        Fail("number too large");
    return std::int64_t(number);
}

std::int64_t ToWhole(Node value)
{
    const dom::element element = Access::Element(value);
    if (element.type() == Type::DOUBLE) {
        const double number = ToDouble(value);
        if (number != std::trunc(number))
            Fail("not a whole number");
        // Beyond 2^53 a real no longer says which whole number it was.
        if (std::fabs(number) > 9007199254740992.0)
            Fail("number too large");
    }
    return ToInt(value);
}

std::uint64_t ToUnsigned(Node value)
{
    const dom::element element = Access::Element(value);
    if (element.type() == Type::UINT64)
        return element.get_uint64().value_unsafe();
    if (element.type() == Type::INT64 && element.get_int64().value_unsafe() >= 0)
        return std::uint64_t(element.get_int64().value_unsafe());
    Fail("not a whole number that is not negative");
}

int ToInt32(Node value)
{
    const std::int64_t number = ToInt(value);
    if (number > std::numeric_limits<int>::max() || number < std::numeric_limits<int>::min())
        Fail("number too large");
    return int(number);
}

std::string_view ToUtf8(Node value)
{
    std::string_view text;
    if (Access::Element(value).get_string().get(text) != simdjson::SUCCESS)
        Fail("not a string");
    return text;
}

QString ToString(Node value)
{
    const std::string_view text = ToUtf8(value);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Read from the document's bytes: the times of a scenario are most of its strings, and none needs a QString.
GameTime ToTime(Node value)
{
    return GameTime::ParseSqlUtf8(ToUtf8(value));
}

Node ToObject(Node value)
{
    if (!value.IsObject())
        Fail("not an object");
    return value;
}

Node ToArray(Node value)
{
    const dom::element element = Access::Element(value);
    if (element.type() == Type::ARRAY)
        return value;
    if (element.type() == Type::OBJECT && element.get_object().value_unsafe().size() == 0)
        return EmptyList();
    Fail("not a list");
}

// Read off the tape in one pass: a map holds hundreds of thousands of numbers, and a call to simdjson's accessor
// for each (which the compiler may leave out of line) costs more than the parse of them.
std::vector<double> ToDoubles(Node array)
{
    const Node list = ToArray(array);
    const internal::tape_ref at = Access::As<internal::tape_ref>(Access::RawOf(list));
    const std::uint64_t* tape = at.doc->tape.get();
    const std::size_t end = std::size_t(std::uint32_t(tape[at.json_index])) - 1;
    std::vector<double> numbers;
    numbers.reserve(list.Size());
    for (std::size_t i = at.json_index + 1; i < end; i += 2) {
        const std::uint64_t word = tape[i + 1];
        switch (char(tape[i] >> 56)) {
        case 'd': numbers.push_back(std::bit_cast<double>(word)); break;
        case 'l': numbers.push_back(double(std::bit_cast<std::int64_t>(word))); break;
        case 'u': numbers.push_back(double(word)); break;
        default: Fail("not a number");
        }
    }
    return numbers;
}

bool GetBool(Node object, std::string_view key, bool fallback)
{
    return Get(object, key, fallback, ToBool);
}

double GetDouble(Node object, std::string_view key, double fallback)
{
    return Get(object, key, fallback, ToDouble);
}

std::int64_t GetInt(Node object, std::string_view key, std::int64_t fallback)
{
    return Get(object, key, fallback, ToInt);
}

int GetInt32(Node object, std::string_view key, int fallback)
{
    return Get(object, key, fallback, ToInt32);
}

QString GetString(Node object, std::string_view key, const QString& fallback)
{
    return Get(object, key, fallback, ToString);
}

bool HasIntegerForm(double value, double factor)
{
    const double product = std::round(value * factor);
    // 2^63 itself does not fit; everything below it does.
    return std::isfinite(product) && std::fabs(product) < 9223372036854775808.0;
}

bool HasRealForm(double value)
{
    return std::isfinite(value);
}

std::int64_t ToScaledInt(double value, double factor)
{
    if (!HasIntegerForm(value, factor))
        Fail(std::isfinite(value) ? "too large to be saved" : "not a number");
    return std::int64_t(std::round(value * factor));
}

double Writable(double value, double factor)
{
    ToScaledInt(value, factor);
    return value;
}

double ToUnscaled(Node value, double factor)
{
    const dom::element element = Access::Element(value);
    if (element.type() != Type::INT64)
        return ToDouble(value) / factor;
    const std::int64_t stored = element.get_int64().value_unsafe();
    const double unscaled = double(stored) / factor;
    if (ToScaledInt(unscaled, factor) != stored)
        Fail("cannot be stored as it stands");
    return unscaled;
}

} // namespace Shell::Json
