# Found here, at the top, so that every program folder can compile its translation.
find_package(Qt6 REQUIRED COMPONENTS Core Widgets LinguistTools)

# suite_translations(TARGET FOLDER): the English translation of the texts in
# FOLDER, FOLDER/translations/NAME_en.ts, compiled into TARGET under ":/i18n",
# where qm::UseLanguage finds it. The check that every text has its translation
# runs lupdate over the same folder with the same options.
set(SUITE_LUPDATE_OPTIONS -tr-function-alias translate+=Tr -locations none -no-obsolete
    -source-language ja -target-language en)
set(SUITE_TRANSLATIONS "" CACHE INTERNAL "")
function(suite_translations target folder)
  get_filename_component(name ${folder} NAME)
  set(ts ${folder}/translations/${name}_en.ts)
  if(NOT EXISTS ${ts})
    return()
  endif()
  qt6_add_translations(${target} TS_FILES ${ts} RESOURCE_PREFIX /i18n
                       LUPDATE_OPTIONS ${SUITE_LUPDATE_OPTIONS})
  set(SUITE_TRANSLATIONS ${SUITE_TRANSLATIONS} "${ts}|${folder}" CACHE INTERNAL "")
endfunction()
