// The plain digest functions: those through the library's providers would start all of its machinery, megabytes that
// the home screen never uses.
#define OPENSSL_SUPPRESS_DEPRECATED

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include "foundation/config/game_config.h"
#include "foundation/util/util.h"
#include "platform/web/url.h"

namespace skarnel::Util {
namespace {

constexpr int kLakh = 100'000;
constexpr int kCrore = 10'000'000;

// The digest and Base64 functions take unsigned char, so these view the same memory under that
// type.
const unsigned char* Bytes(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Two decimals at most; an exact half rounds down.
std::string InUnits(int chips, int unit, std::string_view name) {
  const double units = static_cast<float>(chips) / static_cast<float>(unit);
  // For 112,500 chips in lakhs, 1.125 * 100 - 0.5 is 112, which gives 1.12; 150,000 gives 149.5,
  // raised to 150, so 1.5.
  return fmt::format("{} {}", std::ceil(units * 100 - 0.5) / 100, name);
}

}  // namespace

std::string ToAscii(const std::string& text) {
  std::string ascii;
  for (const unsigned char byte : text) {
    // In UTF-8 the later bytes of a character have the form 10xxxxxx. Skipping them turns a
    // character of several bytes into a single question mark.
    const bool continuesCharacter = (byte & 0xC0) == 0x80;
    if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
  }
  return ascii;
}

std::string SHA1Encode(const std::string& plainText) {
  const std::string ascii = ToAscii(plainText);
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest;
  SHA_CTX context;
  SHA1_Init(&context);
  SHA1_Update(&context, ascii.data(), ascii.size());
  SHA1_Final(digest.data(), &context);
  // Two digits for each byte, with a leading zero where needed, give 40 lower-case digits.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ROT47Str(const std::string& value) {
  std::string rotated = value;
  for (char& c : rotated) {
    // Turns the 94 printable characters by 47, half the circle, so a second call restores the
    // text: A (65) becomes p (112), and p becomes A. Spaces and bytes beyond ASCII stay.
    if (c >= 33 && c <= 126) c = static_cast<char>(33 + (c + 14) % 94);
  }
  return rotated;
}

std::string ToBase64(const std::string& bytes) {
  // Each started group of three bytes takes four characters, and the encoder adds a terminating
  // zero: 4 bytes need 8 + 1, and 4 / 3 * 4 + 5 is 9. The resize cuts the zero off.
  std::string text(bytes.size() / 3 * 4 + 5, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(const std::string& text) {
  std::string bytes(text.size(), '\0');
  // "TQ==" is counted as 3 bytes, and the two padding checks below bring that down to 1.
  const int size = EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
  if (size < 0) throw std::invalid_argument("the text is not Base64");
  // The decoder counts the padding as bytes.
  bytes.resize(size - text.ends_with('=') - text.ends_with("=="));
  return bytes;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  // Starting with one piece means the result is never empty: "" gives one empty piece, and "a,,b"
  // gives three.
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::string ToLower(std::string text) {
  // std::tolower is undefined for negative values, which a plain char can hold, so the byte passes
  // as unsigned.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string ToTitleCase(std::string word) {
  if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  return word;
}

std::string GetChipInString(int iChips) {
  // The larger unit is tested first, because any amount of a crore also passes the test for a
  // lakh.
  if (iChips >= kCrore) return InUnits(iChips, kCrore, "Cr");
  if (iChips >= kLakh) return InUnits(iChips, kLakh, "La");
  return toIndianFormat(iChips);
}

std::string toIndianFormat(std::int64_t x) {
  std::string text = std::to_string(x);
  const int firstDigit = x < 0 ? 1 : 0;
  // Working from the right keeps the remaining positions valid: 1234567 becomes 1234,567 and then
  // 1,234,567. The bound keeps a comma from following the minus sign, as in -123,456.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, ',');
  return text;
}

std::string GetFBAvatarURL(const std::string& fbId) {
  // Dots survive escaping, and these two would be taken as steps along the path.
  if (fbId.empty() || fbId == "." || fbId == "..") return "";
  return fmt::format(fmt::runtime(GameConfig::FB_AVATAR_URL_FORMAT()), platform::EscapeUrl(fbId));
}

int Median(std::span<int> list) {
  if (list.empty()) throw std::invalid_argument("an empty list has no median");
  // Sorts the caller's own elements, since a span does not copy them.
  std::ranges::sort(list);
  const std::size_t middle = list.size() / 2;
  if (list.size() % 2 == 1) return list[middle];
  // The sum is taken in 64 bits because two large ints could overflow. Halves are cut towards
  // zero, so {1, 2} gives 1.
  return static_cast<int>((std::int64_t{list[middle - 1]} + list[middle]) / 2);
}

}  // namespace skarnel::Util
