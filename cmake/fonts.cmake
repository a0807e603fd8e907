# The engine opens its faces by their roles, beside the baked content.
function(provide_font role file)
  find_file(WYRMVALE_FONT_${role} ${file} REQUIRED PATHS /usr/share/fonts
            PATH_SUFFIXES truetype/vollkorn truetype/wqy opentype/ipaexfont-gothic)
  configure_file(${WYRMVALE_FONT_${role}} ${PROJECT_BINARY_DIR}/fonts/${role} COPYONLY)
endfunction()

provide_font(regular Vollkorn-Medium.ttf)
provide_font(bold Vollkorn-ExtraBold.ttf)
provide_font(fallback wqy-microhei.ttc)
provide_font(japanese ipaexg.ttf)
