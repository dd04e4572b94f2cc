# Writes the bytes of the file IN to OUT, as the inside of a C++ array.
file(READ ${IN} bytes HEX)
string(REGEX REPLACE "(..)" "0x\\1,\n" bytes "${bytes}")
file(WRITE ${OUT} "${bytes}")
