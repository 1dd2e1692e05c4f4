# Writes OUT, a C++ file that holds the files of the page (FILES, ','-separated, in DIR) as
# string literals for PageAsset().
string(REPLACE "," ";" FILES "${FILES}")
set(text "// Generated from remote/web/page by embed_page.cmake; edit the page files instead.\n")
string(APPEND text "#include \"remote/web/page_assets.h\"\n\nnamespace kelvor::web {\n\n")
string(APPEND text "std::string_view PageAsset(std::string_view name) {\n")
foreach(file ${FILES})
  file(READ ${DIR}/${file} content)
  string(APPEND text "  if (name == \"${file}\") return R\"KELVORPAGE(${content})KELVORPAGE\";\n")
endforeach()
string(APPEND text "  return {};\n}\n\n}  // namespace kelvor::web\n")
file(WRITE ${OUT}.new "${text}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
