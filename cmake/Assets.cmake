# The programs find `assets` and `baked` beside their bin folder.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

add_custom_target(assets)
