# Run by CPack on the files it is about to pack: compresses the manual page
# and the changelog as Debian packages keep them (gzip -9n: smallest, and
# with no name or time inside).
foreach(file IN LISTS CPACK_PN_COMPRESSED_FILES)
  execute_process(COMMAND gzip -9n ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${file}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
