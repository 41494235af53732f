# Run by CTest before the tests: gives every test program an empty private home, configuration,
# data, cache and temporary folder under ROOT (one set per name in NAMES, separated by "|").
string(REPLACE "|" ";" names "${NAMES}")
file(REMOVE_RECURSE "${ROOT}")
foreach(name ${names})
  foreach(folder home config data cache tmp)
    file(MAKE_DIRECTORY "${ROOT}/${name}/${folder}")
  endforeach()
endforeach()
