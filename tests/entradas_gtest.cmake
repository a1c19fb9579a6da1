# Run by CTest before the tests, when a test program is newer than its list:
# reads the program's tests (--gtest_list_tests) and writes the CTest entries
# of the program into ARQUIVO. Each entry runs up to POR_ENTRADA tests of one
# suite with --processo-por-teste: every test still in a process of its own,
# forked by the entry's program once it is up (tests/support/teste.cpp), so
# a test's process costs no start of its own. An entry is named by its program
# and suite ("test_stock/Suite"); a suite with more tests gets several entries
# ("test_stock/Suite#1", "test_stock/Suite#2"...) of even size, so that the
# run's jobs stay well packed. The tests of the suites matching A_PARTE (a regular
# expression) are entries of their own, named and run as the test framework
# names them ("Suite.Test"), and start among the first (their COST).
#
# Variables: PROGRAMA (the test program), ARQUIVO, POR_ENTRADA, A_PARTE,
# PROPRIEDADES (the entries' test properties, as written after PROPERTIES).
execute_process(COMMAND "${PROGRAMA}" --gtest_list_tests
                OUTPUT_VARIABLE saida
                ERROR_VARIABLE erros
                RESULT_VARIABLE resultado
                TIMEOUT 120)
get_filename_component(nome_programa "${PROGRAMA}" NAME)
if(NOT resultado EQUAL 0)
  # The program did not list its tests: one entry that fails and says why.
  file(WRITE "${ARQUIVO}"
       "add_test(${nome_programa}_SEM_LISTA \"${PROGRAMA}\" --gtest_list_tests)\n")
  message(WARNING "${PROGRAMA} --gtest_list_tests: ${resultado}\n${erros}")
  return()
endif()

# The comments of parameterised tests ("  # GetParam() = ...") go first, so
# that no bracket or semicolon of theirs reaches the list below.
string(REGEX REPLACE "[ \t]+#[^\n]*" "" saida "${saida}")
string(REPLACE ";" "" saida "${saida}")
string(REPLACE "\n" ";" linhas "${saida}")

set(suites "")
set(suite "")
foreach(linha IN LISTS linhas)
  if(linha MATCHES "^([^ ]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "^DISABLED_")
      set(suite "")
    else()
      list(APPEND suites "${suite}")
      set("testes_${suite}" "")
    endif()
  elseif(linha MATCHES "^  ([^ ]+)$" AND NOT suite STREQUAL "")
    set(teste "${CMAKE_MATCH_1}")
    if(NOT teste MATCHES "^DISABLED_")
      list(APPEND "testes_${suite}" "${suite}.${teste}")
    endif()
  endif()
endforeach()

set(script "")
macro(entrada nome filtro)
  string(APPEND script "add_test([==[${nome}]==] \"${PROGRAMA}\" [==[--gtest_filter=${filtro}]==] ${ARGN})\n"
         "set_tests_properties([==[${nome}]==] PROPERTIES ${PROPRIEDADES})\n")
endmacro()

foreach(suite IN LISTS suites)
  set(testes ${testes_${suite}})
  list(LENGTH testes total)
  if(total EQUAL 0)
    continue()
  endif()
  if(suite MATCHES "${A_PARTE}")
    foreach(teste IN LISTS testes)
      entrada("${teste}" "${teste}")
      # Among the longest of the run (tens of seconds each): started first,
      # until CTest has times of its own.
      string(APPEND script "set_tests_properties([==[${teste}]==] PROPERTIES COST 30)\n")
    endforeach()
    continue()
  endif()
  # ceil(total / POR_ENTRADA) entries, the tests spread evenly over them.
  math(EXPR partes "(${total} + ${POR_ENTRADA} - 1) / ${POR_ENTRADA}")
  set(inicio 0)
  foreach(parte RANGE 1 ${partes})
    math(EXPR fim "${total} * ${parte} / ${partes}")
    math(EXPR quantos "${fim} - ${inicio}")
    list(SUBLIST testes ${inicio} ${quantos} desta)
    list(JOIN desta ":" filtro)
    # The program in the name: a suite of the support's (TesteComBanco) is in
    # several programs.
    if(partes EQUAL 1)
      set(nome "${nome_programa}/${suite}")
    else()
      set(nome "${nome_programa}/${suite}#${parte}")
    endif()
    entrada("${nome}" "${filtro}" --processo-por-teste)
    set(inicio ${fim})
  endforeach()
endforeach()
file(WRITE "${ARQUIVO}" "${script}")
