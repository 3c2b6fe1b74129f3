# The programs find share/vialmix from their own place, so the prefix may be chosen when installing
# and moved afterwards.
install(DIRECTORY ${ASSET_SOURCE}/Resources DESTINATION share/vialmix MESSAGE_NEVER)
install(DIRECTORY ${ASSET_FOLDER}/Art DESTINATION share/vialmix MESSAGE_NEVER
        FILES_MATCHING PATTERN "*.pic" PATTERN "icon.png")
install(DIRECTORY ${ASSET_SOURCE}/Sounds DESTINATION share/vialmix MESSAGE_NEVER
        FILES_MATCHING PATTERN "*.ogg")
install(FILES ${ASSET_SOURCE}/settings.json DESTINATION share/vialmix)

install(FILES ${ASSET_SOURCE}/vialmix.desktop DESTINATION share/applications)
install(FILES ${ASSET_SOURCE}/Art/logo/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME vialmix.svg)
