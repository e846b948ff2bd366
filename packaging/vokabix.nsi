; The per-user installer of Vokabix. No administrator rights: the program goes under the
; user's local programs folder, where it may write its dictionaries (Program Files would
; refuse them). scripts/package defines VERSION, STAGE, OUTFILE, DICTIONARY_FILES,
; LICENSE_FILES and PROGRAM_ICON.
;
; Silent use:  setup.exe /S [/AUTOSTART]          uninstall.exe /S [/REMOVESETTINGS]
;              [/D=FOLDER, last]                                   [/REMOVEDICTIONARIES]
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include WinMessages.nsh
!include WordFunc.nsh
!include TextFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vokabix"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define SETTINGS_KEY "Software\Tandrel\Vokabix"
; The running copy holds this mutex; its tray window closes the program on command 145.
!define RUNNING_MUTEX "{414C1874-BF07-4a90-84A1-F8861F41097B}"
!define TRAY_CLASS "VokabixTray"
!define CLOSE_COMMAND 145
!define SYNCHRONIZE 0x00100000
; Size and time of each dictionary file as the installer wrote it: a file that no longer
; matches was changed by its user and is never overwritten.
!define SHIPPED_STATE "$INSTDIR\shipped-dictionaries.ini"
; Every file the installer wrote outside Dicts, one name a line relative to $INSTDIR, and
; the dictionary files it shipped: the uninstaller removes those by name and nothing else,
; then the folders left empty. The folder may have held files of others before.
!define INSTALLED_LIST "$INSTDIR\installed-files.txt"
!define SHIPPED_LIST "$INSTDIR\shipped-dictionaries.txt"

Name "Vokabix ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Vokabix"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Vokabix ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "Vokabix"
VIAddVersionKey /LANG=1049 "CompanyName" "Tandrel"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка Vokabix"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2026 Tandrel"

!define MUI_ICON "${PROGRAM_ICON}"
!define MUI_UNICON "${PROGRAM_ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\vokabix.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; Closes a running copy the way a second copy finds it, by its mutex, and waits until it
; has saved its dictionaries and settings and ended.
; Closes a running copy the way a second copy finds it, by its mutex, and waits until its
; process has ended, so that it has saved its dictionaries and settings.
!macro DefineCloseRunningCopy un
Function ${un}CloseRunningCopy
    StrCpy $2 0
    ${Do}
        System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${RUNNING_MUTEX}") p .r0'
        ${If} $0 P= 0
            Return
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r0)'
        FindWindow $1 "${TRAY_CLASS}"
        ${If} $1 P<> 0
            System::Call 'user32::GetWindowThreadProcessId(p r1, *i .r3)'
            System::Call 'kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i r3) p .r4'
            System::Call 'user32::PostMessageW(p r1, i ${WM_COMMAND}, p ${CLOSE_COMMAND}, p 0)'
            ${If} $4 P<> 0
                System::Call 'kernel32::WaitForSingleObject(p r4, i 30000) i .r5'
                System::Call 'kernel32::CloseHandle(p r4)'
            ${EndIf}
        ${EndIf}
        ; A copy that is still starting has its mutex but no tray window yet.
        Sleep 200
        IntOp $2 $2 + 1
    ${LoopUntil} $2 >= 150
    MessageBox MB_OK|MB_ICONSTOP "Vokabix всё ещё работает. Закройте его и запустите снова." /SD IDOK
    Abort
FunctionEnd
!macroend
!insertmacro DefineCloseRunningCopy ""
!insertmacro DefineCloseRunningCopy "un."

; Other programs keep the hook library loaded until their next message after the hooks
; are removed, some for longer, and a loaded file cannot be deleted or overwritten; it can
; be renamed, so it moves into the temporary folder, which Windows cleans.
!macro DefineRemoveHookLibrary un
Function ${un}RemoveHookLibrary
    Delete "$INSTDIR\vxhook.dll"
    ${If} ${FileExists} "$INSTDIR\vxhook.dll"
        System::Call 'kernel32::GetTickCount() i .r0'
        Rename "$INSTDIR\vxhook.dll" "$TEMP\vxhook-removed-$0.dll"
    ${EndIf}
FunctionEnd
!macroend
!insertmacro DefineRemoveHookLibrary ""
!insertmacro DefineRemoveHookLibrary "un."

; Pushes "size:time-high:time-low" of the file at the top of the stack, or "" if it is
; missing.
Function FileStamp
    Exch $0
    Push $1
    Push $2
    Push $3
    ClearErrors
    GetFileTime "$0" $1 $2
    ${If} ${Errors}
        StrCpy $0 ""
    ${Else}
        FileOpen $3 "$0" r
        FileSeek $3 0 END $0
        FileClose $3
        StrCpy $0 "$0:$1:$2"
    ${EndIf}
    Pop $3
    Pop $2
    Pop $1
    Exch $0
FunctionEnd

; Pushes 1 when the dictionary file named at the top of the stack may be written: it is
; missing, or it is still exactly as an earlier install wrote it.
Function MayShipDictionaryFile
    Exch $0
    Push $1
    Push $2
    Push "$INSTDIR\Dicts\$0"
    Call FileStamp
    Pop $1
    ${If} $1 == ""
        StrCpy $0 1
    ${Else}
        ReadINIStr $2 "${SHIPPED_STATE}" "Dicts" "$0"
        ${If} $2 == $1
            StrCpy $0 1
        ${Else}
            StrCpy $0 0
        ${EndIf}
    ${EndIf}
    Pop $2
    Pop $1
    Exch $0
FunctionEnd

Function RecordShippedFile
    Exch $0
    Push $1
    Push "$INSTDIR\Dicts\$0"
    Call FileStamp
    Pop $1
    WriteINIStr "${SHIPPED_STATE}" "Dicts" "$0" "$1"
    Pop $1
    Pop $0
FunctionEnd

; Appends the line at the top of the stack to the open list in $R8.
Function RecordListed
    Exch $0
    FileWrite $R8 "$0$\r$\n"
    Pop $0
FunctionEnd

; The files of one dictionary (its .dic, .cfg and .ico) are shipped together or not at all,
; so that an upgrade never puts a new .dic beside the user's .cfg: $R9 stays 1 while every
; file of the group may be written.
!macro BeginDictionary
    StrCpy $R9 1
!macroend

!macro CheckDictionaryFile NAME
    Push "${NAME}"
    Call MayShipDictionaryFile
    Pop $0
    ${If} $0 != 1
        StrCpy $R9 0
    ${EndIf}
!macroend

!macro ShipDictionaryFile NAME
    ${If} $R9 == 1
        File "/oname=$INSTDIR\Dicts\${NAME}" "${STAGE}/Dicts/${NAME}"
        Push "${NAME}"
        Call RecordShippedFile
    ${Else}
        DetailPrint "Оставлен изменённый словарь: Dicts\${NAME}"
    ${EndIf}
    FileWrite $R7 "${NAME}$\r$\n"
!macroend

!macro InstallFile NAME
    File "/oname=$INSTDIR\${NAME}" "${STAGE}/${NAME}"
    Push "${NAME}"
    Call RecordListed
!macroend

!macro InstallLicense NAME
    File "/oname=$INSTDIR\licenses\${NAME}" "${STAGE}/licenses/${NAME}"
    Push "licenses\${NAME}"
    Call RecordListed
!macroend

!macro InstallSource NAME
    File "/oname=$INSTDIR\sources\${NAME}" "${STAGE}/sources/${NAME}"
    Push "sources\${NAME}"
    Call RecordListed
!macroend

Section "-Программа"
    Call CloseRunningCopy
    SetOutPath "$INSTDIR"
    Call RemoveHookLibrary
    FileOpen $R8 "${INSTALLED_LIST}" w
    !insertmacro InstallFile "vokabix.exe"
    !insertmacro InstallFile "vxhook.dll"
    !insertmacro InstallFile "vokabix-dict.exe"
    !insertmacro InstallFile "vokabix-lookup.exe"
    !insertmacro InstallFile "readme.txt"
    CreateDirectory "$INSTDIR\licenses"
    !include "${LICENSE_FILES}"
    CreateDirectory "$INSTDIR\sources"
    !include "${SOURCE_FILES}"
    CreateDirectory "$INSTDIR\Dicts"
    FileOpen $R7 "${SHIPPED_LIST}" w
    !include "${DICTIONARY_FILES}"
    FileClose $R7
    Push "uninstall.exe"
    Call RecordListed
    FileClose $R8
    SetOutPath "$INSTDIR"

    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Vokabix.lnk" "$INSTDIR\vokabix.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Vokabix"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tandrel"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vokabix.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The value the options sheet writes for its start-with-Windows box, so that both agree.
Section /o "Запускать вместе с Windows" SecAutostart
    WriteRegStr HKCU "${RUN_KEY}" "Vokabix" '"$INSTDIR\vokabix.exe"'
SectionEnd

Section "-Без запуска вместе с Windows"
    ${IfNot} ${SectionIsSelected} ${SecAutostart}
        DeleteRegValue HKCU "${RUN_KEY}" "Vokabix"
    ${EndIf}
SectionEnd

Function .onInit
    SetShellVarContext current
    ; The box starts as the options sheet left it; /AUTOSTART ticks it.
    ClearErrors
    ReadRegStr $0 HKCU "${RUN_KEY}" "Vokabix"
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SecAutostart}
    ${EndIf}
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/AUTOSTART" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SecAutostart}
    ${EndIf}
FunctionEnd

; Deletes each file named in the list at the top of the stack, a name a line relative to
; the folder below it, then the list. Names that climb out of the folder are skipped.
Function un.DeleteListed
    Exch $0
    Exch
    Exch $1
    Push $2
    Push $3
    ClearErrors
    FileOpen $2 "$0" r
    ${IfNot} ${Errors}
        ${Do}
            ClearErrors
            FileRead $2 $3
            ${If} ${Errors}
                ${ExitDo}
            ${EndIf}
            ${TrimNewLines} "$3" $3
            ClearErrors
            ${WordFind} "$3" ".." "E*" $R0
            ${If} $3 != ""
            ${AndIf} ${Errors}
                Delete "$1\$3"
            ${EndIf}
        ${Loop}
        FileClose $2
        Delete "$0"
    ${EndIf}
    Pop $3
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

Section "-un.Программа"
    Call un.CloseRunningCopy
    Delete "$INSTDIR\vokabix.exe"
    Call un.RemoveHookLibrary
    Push "$INSTDIR"
    Push "${INSTALLED_LIST}"
    Call un.DeleteListed
    RMDir "$INSTDIR\licenses"
    RMDir "$INSTDIR\sources"
    Delete "$SMPROGRAMS\Vokabix.lnk"
    DeleteRegValue HKCU "${RUN_KEY}" "Vokabix"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    Delete "$INSTDIR\uninstall.exe"
SectionEnd

; The user's dictionaries and word log stay unless the user asks; then the shipped files
; go by name with the order file the program keeps, and Dicts only if nothing else is left.
Section /o "un.Словари и журнал слов" SecRemoveDictionaries
    Push "$INSTDIR\Dicts"
    Push "${SHIPPED_LIST}"
    Call un.DeleteListed
    Delete "$INSTDIR\Dicts\order"
    RMDir "$INSTDIR\Dicts"
    Delete "$INSTDIR\WordsLog.txt"
    Delete "${SHIPPED_STATE}"
SectionEnd

Section /o "un.Настройки" SecRemoveSettings
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKCU "Software\Tandrel"
SectionEnd

Section "-un.Папка"
    RMDir "$INSTDIR"
SectionEnd

Function un.onInit
    SetShellVarContext current
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/REMOVESETTINGS" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SecRemoveSettings}
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/REMOVEDICTIONARIES" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SecRemoveDictionaries}
    ${EndIf}
FunctionEnd
