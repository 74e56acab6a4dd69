# Fails unless the library's dynamic symbols hold exactly these Java_ natives (and JNI_OnLoad).
set(expected
  Java_app_hairball_AppActivity_nativeOnActivityCreated
  Java_app_hairball_AppActivity_nativeOnActivityDestroyed
  Java_app_hairball_AppActivity_nativeOnActivityPaused
  Java_app_hairball_AppActivity_nativeOnActivityResult
  Java_app_hairball_AppActivity_nativeOnActivityResumed
  Java_app_hairball_AppActivity_nativeOnActivitySaveInstanceState
  Java_app_hairball_AppActivity_nativeOnActivityStarted
  Java_app_hairball_AppActivity_nativeOnActivityStopped
  Java_app_hairball_AppActivity_nativeOnYesNoDialogCallback
  Java_app_hairball_AppActivity_receiveAdMessage
  Java_jp_co_vorna_moskel_FenwaMainActivity_ZevCallC)
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "nm -D ${LIBRARY} failed")
endif()
string(REGEX MATCHALL "Java_[A-Za-z0-9_]+" natives "${symbols}")
list(SORT natives)
if(NOT natives STREQUAL expected)
  message(FATAL_ERROR "exported natives differ\n expected: ${expected}\n got:      ${natives}")
endif()
if(NOT symbols MATCHES " T JNI_OnLoad")
  message(FATAL_ERROR "JNI_OnLoad is not exported")
endif()
message(STATUS "${LIBRARY}: exactly the bridge's natives and JNI_OnLoad")
