# Project-wide compile flags, carried by one INTERFACE target that every
# library, program and test links.
add_library(zdm_flags INTERFACE)
target_compile_features(zdm_flags INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)

target_compile_definitions(zdm_flags INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH
  QT_NO_KEYWORDS
  ZDM_VERSION="${PROJECT_VERSION}"
  ZDM_APPLICATION_ID="${ZDM_APPLICATION_ID}")

if(MSVC)
  target_compile_options(zdm_flags INTERFACE /W4 /permissive- /utf-8)
  if(ZDM_WARNINGS_AS_ERRORS)
    target_compile_options(zdm_flags INTERFACE /WX)
  endif()
else()
  target_compile_options(zdm_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
  if(ZDM_WARNINGS_AS_ERRORS)
    target_compile_options(zdm_flags INTERFACE -Werror)
  endif()
endif()
