# Makes the mail tests' certificates at build time (cmake -DOPENSSL=... -DOUT=... -P this file):
# a test authority with a server certificate for 127.0.0.1 and localhost, and a second authority
# with its own server certificate, which a client trusting only the first must refuse.
file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/server.ext "basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1,DNS:localhost\n")
function(run)
  execute_process(COMMAND ${OPENSSL} ${ARGN} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "openssl ${ARGN} failed: ${errors}")
  endif()
endfunction()
foreach(prefix IN ITEMS "" "other-")
  run(req -x509 -newkey rsa:2048 -nodes -sha256 -days 3650 -subj "/CN=Quessel ${prefix}test authority"
      -keyout ${OUT}/${prefix}ca.key -out ${OUT}/${prefix}ca.pem)
  run(req -newkey rsa:2048 -nodes -sha256 -subj "/CN=localhost"
      -keyout ${OUT}/${prefix}server.key -out ${OUT}/${prefix}server.csr)
  run(x509 -req -sha256 -days 3650 -in ${OUT}/${prefix}server.csr -CA ${OUT}/${prefix}ca.pem
      -CAkey ${OUT}/${prefix}ca.key -set_serial 1 -extfile ${OUT}/server.ext -out ${OUT}/${prefix}server.pem)
endforeach()
