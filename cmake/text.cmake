# Copies the table of terms and the fonts into <build>/assets, so that the game needs no installed font to run.

configure_file(${PROJECT_SOURCE_DIR}/assets/text/terms.tsv ${PROJECT_BINARY_DIR}/assets/text/terms.tsv COPYONLY)

function(ship_font script file folder)
  find_file(BOATS_FONT_${script} ${file} PATH_SUFFIXES share/fonts/truetype/${folder} REQUIRED
            DOC "The font for ${script} letters")
  configure_file(${BOATS_FONT_${script}} ${PROJECT_BINARY_DIR}/assets/fonts/${script}.ttf COPYONLY)
endfunction()

ship_font(latin Andika-Bold.ttf andika)
ship_font(semitic DejaVuSans-Bold.ttf dejavu)
ship_font(japanese MTLmr3m.ttf motoya-l-maruberi)
ship_font(korean NanumSquareRoundB.ttf nanum)
