# The character ROM is drawn as text (cp437_8x8.txt); fontgen (tools/fontgen)
# turns it into a table at build time, so a bad glyph fails the build at its line.
set(lq_glyph_text ${CMAKE_CURRENT_LIST_DIR}/cp437_8x8.txt)
set(lq_glyph_table ${CMAKE_CURRENT_BINARY_DIR}/character_rom_glyphs.cpp)
add_custom_command(
  OUTPUT ${lq_glyph_table}
  COMMAND fontgen ${lq_glyph_text} ${lq_glyph_table}
  DEPENDS fontgen ${lq_glyph_text}
  COMMENT "Building the character ROM from cp437_8x8.txt")
target_sources(lqplatform PRIVATE ${lq_glyph_table})
