# cmake -DPO=<catalogue> -DOUTPUT=<header> -P compile_catalogue.cmake
#
# Checks a gettext catalogue and writes its entries as a sorted C++ table. A string of a .po file is a C string already.
execute_process(COMMAND msgfmt --check --output-file=/dev/null ${PO} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND msgattrib --translated --no-fuzzy --no-obsolete --no-wrap ${PO}
                OUTPUT_VARIABLE entries COMMAND_ERROR_IS_FATAL ANY)

string(FIND "${entries}" "\n\n" end_of_header)
string(SUBSTRING "${entries}" ${end_of_header} -1 entries)
string(REGEX REPLACE "\n#[^\n]*" "" entries "${entries}")
string(REGEX REPLACE "\nmsgctxt \"([^\n]*)\"\nmsgid \"" "\nmsgid \"\\1|" entries "${entries}")
string(REPLACE "\n\nmsgid " "},\n        {" entries "${entries}")
string(REPLACE "\nmsgstr " ", " entries "${entries}")
string(REGEX REPLACE "^},\n(.*)\n$" "\\1}," entries "${entries}")

file(WRITE ${OUTPUT} "#pragma once

#include <algorithm>

#include \"language/language.h\"

constexpr auto catalogue = [] {
    auto entries = std::to_array<Translation>({
${entries}
    });
    std::ranges::sort(entries, {}, &Translation::english);
    return entries;
}();
")
