/*
 * Turns script text into numbered lines of tokens, knowing nothing of what the commands mean.
 * ParseScript cuts the text at newlines and hands each line to SplitLine, which passes quoted
 * arguments to ReadQuoted; both move one shared index forward through the line. The first quoting
 * error ends the parse.
 */
#include "engine/script/script_parser.hpp"

#include <sstream>

namespace engine::script {
namespace {

// The carriage return is a blank so that files with CRLF endings parse the same: getline leaves it
// at the end of each line.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// Reads a quoted argument starting at the quote at `i`; leaves `i` after the closing quote.
std::optional<std::string> ReadQuoted(const std::string& s, std::size_t& i) {
  std::string out;
  for (++i; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      ++i;
      return out;
    }
    // Only these three pairs are escapes, and the n one yields a newline. In "C:\temp" the
    // backslash stays.
    if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\' || s[i + 1] == 'n')) {
      ++i;
      out += s[i] == 'n' ? '\n' : s[i];
      continue;
    }
    out += c;
  }
  // The line ran out before a closing quote; an argument can't continue on the next line.
  return std::nullopt;
}

std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Tokenizes one line; returns an error message on bad quoting.
std::optional<std::string> SplitLine(const std::string& s, Line& line) {
  std::size_t i = 0;
  std::size_t end = s.size();  // where the comment starts
  while (i < s.size()) {
    if (IsBlank(s[i])) {
      ++i;
      continue;
    }
    if (s[i] == '#') {
      end = i;
      break;
    }
    if (s[i] == '"') {
      auto text = ReadQuoted(s, i);
      if (!text) return "unterminated quoted argument";
      // So "a"b is refused, while "a"#note is an argument and a comment.
      if (i < s.size() && !IsBlank(s[i]) && s[i] != '#') return "a quoted argument must be followed by a blank";
      line.tokens.push_back({*text, true});
      continue;
    }
    std::string word;
    // A # ends a word even without a blank before it: Car#1 reads as Car.
    while (i < s.size() && !IsBlank(s[i]) && s[i] != '#') {
      if (s[i] == '"') return "a quote inside an argument (quote the whole argument)";
      word += s[i++];
    }
    line.tokens.push_back({word, false});
  }
  line.source = Trim(s.substr(0, end));
  return std::nullopt;
}

}  // namespace

ParsedScript ParseScript(const std::string& text) {
  ParsedScript result;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Counted before empty lines are dropped, so messages match the file.
    ++number;
    Line line;
    line.number = number;
    if (auto error = SplitLine(raw, line)) {
      result.error = ParseError{number, *error};
      return result;
    }
    if (!line.tokens.empty()) result.lines.push_back(std::move(line));
  }
  return result;
}

}  // namespace engine::script
