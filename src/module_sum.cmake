# cmake -DMODULE=FILE -P module_sum.cmake: writes FILE.sha256, the sum that the program checks before it loads the
# module, in the form that sha256sum reads.
file(SHA256 ${MODULE} sum)
get_filename_component(name ${MODULE} NAME)
file(WRITE ${MODULE}.sha256 "${sum}  ${name}\n")
