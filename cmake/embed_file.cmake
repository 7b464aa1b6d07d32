# Writes OUT, a C++ source defining `std::string_view FUNCTION()` (FUNCTION may be qualified,
# game::Name) that returns the bytes of FILE, so that the game carries that file inside the
# executable. HEADER is the header declaring FUNCTION. Run by the build whenever FILE changes.
file(READ "${FILE}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(name "${FILE}" NAME)
set(body "// Made by the build from ${name}: do not edit.\n#include \"${HEADER}\"\n\nnamespace {\n\n")
string(APPEND body "const unsigned char kBytes[] = {${bytes}0};\n\n}  // namespace\n\n")
string(APPEND body "std::string_view ${FUNCTION}() { return {reinterpret_cast<const char*>(kBytes), ${size}}; }\n")
file(WRITE "${OUT}.tmp" "${body}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
