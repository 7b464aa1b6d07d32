#pragma once
// Splits a scenario script into lines of arguments.
//
// One command per line; blank lines are ignored; `#` outside a quoted argument starts a comment
// that runs to the end of the line. Arguments are separated by blanks (spaces, tabs). A double-
// quoted argument may hold blanks and `#`; inside it `\"` is a quote and `\\` a backslash, any
// other backslash stays as written. A quoted argument must stand apart from its neighbours.
#include <optional>
#include <string>
#include <vector>

namespace engine::script {

struct Token {
  std::string text;
  bool quoted = false;  // `"within"` is an argument, never the keyword
};

struct Line {
  int number = 0;      // 1-based line in the file
  std::string source;  // the line as written, without the comment, for traces
  std::vector<Token> tokens;
};

struct ParseError {
  int line = 0;
  std::string message;
};

struct ParsedScript {
  std::vector<Line> lines;  // non-blank lines only
  std::optional<ParseError> error;
};

ParsedScript ParseScript(const std::string& text);

}  // namespace engine::script
