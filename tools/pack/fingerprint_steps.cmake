# Writes OUTPUT, a table of one hash for each folder below STEPS. The hashes are part of the cache's keys, so that a
# changed step never meets its old results.

file(GLOB_RECURSE files RELATIVE ${STEPS} ${STEPS}/*.cpp ${STEPS}/*.h)
list(SORT files)
set(folders)
foreach(file IN LISTS files)
  set(folder .)
  if(file MATCHES "^([^/]+)/")
    set(folder ${CMAKE_MATCH_1})
  endif()
  list(APPEND folders ${folder})
  file(SHA256 ${STEPS}/${file} hash)
  string(SHA256 hash_${folder} "${hash_${folder}}${hash}")
endforeach()

list(REMOVE_DUPLICATES folders)
set(rows)
foreach(folder IN LISTS folders)
  string(APPEND rows "{\"${folder}\", \"${hash_${folder}}\"},\n")
endforeach()
file(WRITE ${OUTPUT} "${rows}")
