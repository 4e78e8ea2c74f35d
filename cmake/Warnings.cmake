function(parlonix_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # QCoro's awaiters trip GCC 12's false positive on coroutine frames.
        target_compile_options(${target} PRIVATE -Wno-mismatched-new-delete -Wno-unknown-pragmas)
    endif()
endfunction()
