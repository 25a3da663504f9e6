#include "files/BadNumberToken.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace Game::File {
namespace {

using Json = nlohmann::json;

bool IsTokenByte(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-';
}

bool SameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

bool IsNotANumber(std::string_view token)
{
    if (!token.empty() && (token.front() == '-' || token.front() == '+'))
        token.remove_prefix(1);
    return SameLetters(token, "nan") || SameLetters(token, "infinity") || SameLetters(token, "inf");
}

// Follows the parse, keeping the key or element number each open object or array stands at; where the parser
// stops at a value, the bad number's field is the path down to it.
class Locator : public nlohmann::json_sax<Json> {
public:
    explicit Locator(std::string_view text) : text_(text) {}

    bool null() override { return Done(); }
    bool boolean(bool) override { return Done(); }
    bool number_integer(number_integer_t) override { return Done(); }
    bool number_unsigned(number_unsigned_t) override { return Done(); }
    bool number_float(number_float_t, const string_t&) override { return Done(); }
    bool string(string_t&) override { return Done(); }
    bool binary(binary_t&) override { return Done(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& key) override
    {
        frames_.back().key = key;
        frames_.back().awaitingValue = true;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override
    {
        if (frames_.empty() || !(frames_.back().array || frames_.back().awaitingValue))
            return false;
        // The token the parser stopped in or just after, whole: of a word it does not know it read only the first
        // bytes.
        std::size_t begin = std::min(text_.size(), position);
        while (begin > 0 && IsTokenByte(text_[begin - 1]))
            --begin;
        std::size_t end = begin;
        while (end < text_.size() && IsTokenByte(text_[end]))
            ++end;
        const std::string token(text_.substr(begin, end - begin));
        const bool tooLarge = error.id == 406;
        if (!tooLarge && !IsNotANumber(token))
            return false;
        found_ = Path() + token + (tooLarge ? " is too large a number" : " is not a number");
        return false;
    }

    const std::optional<std::string>& Found() const { return found_; }

private:
    struct Frame {
        bool array = false;
        std::string key;
        std::size_t elements = 0;
        bool awaitingValue = false;
    };

    bool Open(bool array)
    {
        frames_.push_back({array});
        return true;
    }
    bool Close()
    {
        frames_.pop_back();
        return Done();
    }
    // A value ended: an array counts it, an object awaits its next key.
    bool Done()
    {
        if (!frames_.empty()) {
            frames_.back().awaitingValue = false;
            if (frames_.back().array)
                ++frames_.back().elements;
        }
        return true;
    }
    // "Units": element 1 "X": , as the readers compose their keys and element numbers.
    std::string Path() const
    {
        std::string path;
        for (const Frame& frame : frames_)
            path += frame.array ? "element " + std::to_string(frame.elements + 1) + ' ' : '"' + frame.key + "\": ";
        if (frames_.back().array)
            path.insert(path.size() - 1, 1, ':');
        return path;
    }

    std::string_view text_;
    std::vector<Frame> frames_;
    std::optional<std::string> found_;
};

} // namespace

std::optional<std::string> DescribeBadNumber(const QByteArray& text)
{
    const std::string_view view(text.constData(), std::size_t(text.size()));
    Locator locator(view);
    Json::sax_parse(view, &locator, nlohmann::detail::input_format_t::json, true, true);
    return locator.Found();
}

} // namespace Game::File
