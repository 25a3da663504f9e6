// Values as the writers build them, and their compact text: byte for byte what nlohmann's dump(-1) with invalid
// UTF-8 replaced writes, which is the form of every file the program writes. nlohmann hands its output over a
// character at a time and decodes every string as UTF-8; here plain ASCII strings are copied whole and numbers set
// straight into the text, and only the rest (a string with bytes past ASCII, a binary value) is handed to
// nlohmann's own serializer. The long arrays of a large document (a scenario's units) are written in runs on the
// helper threads.
#include "shell/BandHelpers.h"
#include "shell/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Shell::Json {
namespace {

using Serializer = nlohmann::detail::serializer<Value>;

// An array at least this long is written in runs on the helper threads, each of about RunLength elements.
constexpr std::size_t ParallelLength = 256;
constexpr std::size_t RunLength = 32;

// The bytes a string holds as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> PlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[std::size_t(c)] = c != '"' && c != '\\';
    return plain;
}();

class Writer {
public:
    // Writes into `out` from its current size on.
    explicit Writer(QByteArray& out, bool inParallel = false) : out_(out), inParallel_(inParallel)
    {
        const qsizetype used = out_.size();
        out_.resize(std::max<qsizetype>(used + 256, out_.capacity()));
        at_ = out_.data() + used;
        end_ = out_.data() + out_.size();
    }
    ~Writer() { out_.truncate(at_ - out_.data()); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Write(const Value& value);

private:
    char* Room(std::size_t bytes)
    {
        if (std::size_t(end_ - at_) < bytes)
            Grow(bytes);
        return at_;
    }
    void Grow(std::size_t bytes)
    {
        const qsizetype used = at_ - out_.data();
        out_.resize(std::max(used + qsizetype(bytes), 2 * out_.size()));
        at_ = out_.data() + used;
        end_ = out_.data() + out_.size();
    }
    void Put(char c) { *Room(1) = c, ++at_; }
    void Put(const char* text, std::size_t size)
    {
        std::memcpy(Room(size), text, size);
        at_ += size;
    }

    void String(const std::string& text, const Value* value);
    void Escaped(const std::string& text);
    void Float(double number);
    template <class Whole> void Integer(Whole number)
    {
        char* at = Room(24);
        at_ = std::to_chars(at, at + 24, number).ptr;
    }
    void Array(const Value::array_t& elements);
    void Object(const Value::object_t& members);
    void ByNlohmann(const Value& value);
    void InRuns(const Value::array_t& elements);

    QByteArray& out_;
    char* at_ = nullptr;
    char* end_ = nullptr;
    const bool inParallel_;
    // nlohmann's own writer, made the first time a value needs it.
    std::string nlohmannText_;
    std::unique_ptr<Serializer> nlohmann_;
};

void Writer::Write(const Value& value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::object: Object(*value.get_ptr<const Value::object_t*>()); return;
    case nlohmann::json::value_t::array: Array(*value.get_ptr<const Value::array_t*>()); return;
    case nlohmann::json::value_t::string: String(*value.get_ptr<const Value::string_t*>(), &value); return;
    case nlohmann::json::value_t::boolean:
        if (*value.get_ptr<const Value::boolean_t*>())
            Put("true", 4);
        else
            Put("false", 5);
        return;
    case nlohmann::json::value_t::number_integer: Integer(*value.get_ptr<const Value::number_integer_t*>()); return;
    case nlohmann::json::value_t::number_unsigned: Integer(*value.get_ptr<const Value::number_unsigned_t*>()); return;
    case nlohmann::json::value_t::number_float: Float(*value.get_ptr<const Value::number_float_t*>()); return;
    case nlohmann::json::value_t::null: Put("null", 4); return;
    default: ByNlohmann(value); return; // binary, discarded
    }
}

// nlohmann writes a number that is no number as null, and every other double in the shortest form that reads
// back the same (its Grisu2 conversion, used here as it stands).
void Writer::Float(double number)
{
    if (!std::isfinite(number)) {
        Put("null", 4);
        return;
    }
    char* at = Room(64);
    at_ = nlohmann::detail::to_chars(at, at + 64, number);
}

void Writer::String(const std::string& text, const Value* value)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t plain = 0;
    while (plain < size && PlainBytes[bytes[plain]])
        ++plain;
    if (plain == size) {
        char* at = Room(size + 2);
        *at++ = '"';
        std::memcpy(at, text.data(), size);
        at[size] = '"';
        at_ = at + size + 1;
        return;
    }
    // Past ASCII, nlohmann decodes the UTF-8 and replaces what does not decode: its own rules, kept as they are.
    if (std::any_of(bytes + plain, bytes + size, [](unsigned char c) { return c >= 0x80; })) {
        if (value)
            ByNlohmann(*value);
        else
            ByNlohmann(Value(text));
        return;
    }
    Escaped(text);
}

// A string of ASCII only, some of it escaped as nlohmann escapes it: the short forms where JSON has them, any
// other control character as \u and four lowercase hex digits.
void Writer::Escaped(const std::string& text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    Put('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (PlainBytes[byte]) {
            Put(c);
            continue;
        }
        char* at = Room(6);
        at[0] = '\\';
        switch (c) {
        case '\b': at[1] = 'b'; break;
        case '\t': at[1] = 't'; break;
        case '\n': at[1] = 'n'; break;
        case '\f': at[1] = 'f'; break;
        case '\r': at[1] = 'r'; break;
        case '"': at[1] = '"'; break;
        case '\\': at[1] = '\\'; break;
        default:
            std::memcpy(at + 1, "u00", 3);
            at[4] = Hex[byte >> 4];
            at[5] = Hex[byte & 0xF];
            at_ += 6;
            continue;
        }
        at_ += 2;
    }
    Put('"');
}

void Writer::ByNlohmann(const Value& value)
{
    if (!nlohmann_)
        nlohmann_ = std::make_unique<Serializer>(nlohmann::detail::output_adapter<char>(nlohmannText_), ' ',
                                                 nlohmann::json::error_handler_t::replace);
    nlohmannText_.clear();
    nlohmann_->dump(value, false, false, 0);
    Put(nlohmannText_.data(), nlohmannText_.size());
}

void Writer::Array(const Value::array_t& elements)
{
    if (!inParallel_ && elements.size() >= ParallelLength) {
        InRuns(elements);
        return;
    }
    Put('[');
    for (auto element = elements.begin(); element != elements.end(); ++element) {
        if (element != elements.begin())
            Put(',');
        Write(*element);
    }
    Put(']');
}

void Writer::Object(const Value::object_t& members)
{
    Put('{');
    for (auto member = members.begin(); member != members.end(); ++member) {
        if (member != members.begin())
            Put(',');
        String(member->first, nullptr);
        Put(':');
        Write(member->second);
    }
    Put('}');
}

// Each run of elements is written into a text of its own by whichever thread takes it; the texts then follow
// one another, so the bytes are those written in one go.
void Writer::InRuns(const Value::array_t& elements)
{
    BandHelpers& helpers = BandHelpers::Get();
    const std::size_t runs = std::min((elements.size() + RunLength - 1) / RunLength, std::size_t(helpers.Threads()) * 4);
    std::vector<QByteArray> texts(runs);
    std::vector<std::exception_ptr> failures(runs); // of memory: a band must not throw
    helpers.Run(int(runs), [&](int run) {
        const std::size_t first = elements.size() * std::size_t(run) / runs;
        const std::size_t last = elements.size() * std::size_t(run + 1) / runs;
        try {
            Writer writer(texts[std::size_t(run)], true);
            for (std::size_t i = first; i < last; ++i) {
                if (i != first)
                    writer.Put(',');
                writer.Write(elements[i]);
            }
        } catch (...) {
            failures[std::size_t(run)] = std::current_exception();
        }
    });
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    Put('[');
    for (std::size_t run = 0; run < runs; ++run) {
        if (run)
            Put(',');
        Put(texts[run].constData(), std::size_t(texts[run].size()));
    }
    Put(']');
}

} // namespace

QByteArray Dump(const Value& value)
{
    QByteArray text;
    Writer(text).Write(value);
    return text;
}

// Most texts are ASCII, whose UTF-8 is the same characters: made without the round through a QByteArray. Read
// through constData(), which never changes the string (utf16() may), since helper threads read the model's texts.
Value FromString(const QString& text)
{
    const QChar* characters = text.constData();
    std::string bytes(std::size_t(text.size()), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (characters[i].unicode() >= 0x80)
            return Value(text.toStdString());
        bytes[std::size_t(i)] = char(characters[i].unicode());
    }
    return Value(std::move(bytes));
}

Value ObjectWithRoom(std::size_t members)
{
    Value object = Value::object();
    object.get_ref<Value::object_t&>().reserve(members);
    return object;
}

} // namespace Shell::Json
