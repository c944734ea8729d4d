# The project's warning level. Every target links hueweaver_warnings
# privately, so the level is set here once and reaches no consumer.
if(NOT TARGET hueweaver_warnings)
  add_library(hueweaver_warnings INTERFACE)
  target_compile_options(hueweaver_warnings INTERFACE -Wall -Wextra)
endif()
