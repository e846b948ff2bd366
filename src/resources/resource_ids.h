#pragma once

// Shared by vokabix.rc and the program's code; plain macros so windres reads them too.
#define IDI_PROGRAM 130
#define IDI_ON 146
#define IDI_START 147
#define IDI_OFF 148
#define IDI_OPTIONS 149
#define IDI_DICTIONARIES 150
#define IDI_ABOUT 151
#define IDC_HAND_POINTER 157
#define IDI_HOUSE 158
#define IDI_ENVELOPE 159
#define IDI_CHANGE 172
#define IDI_ADD_WORD 173
#define IDI_DELETE_WORD 174
#define IDI_ON_TOP 175
#define IDI_SAVE 176
#define IDI_DICTIONARY 177

// The dictionary window: template, controls and the tips of its buttons.
#define IDD_DICTIONARY 10
#define IDC_TRANSLATION_VIEW 1002
#define IDC_ADD_WORD 1011
#define IDC_DELETE_WORD 1012
#define IDC_CHANGE_WORD 1013
#define IDC_ON_TOP 1014
#define IDC_WORD_LIST 1026
#define IDC_SEARCH_FIELD 1028
#define IDC_DICTIONARY_LIST 1033
#define IDS_SAVE_CHANGES 168
#define IDS_ADD_WORD 1011
#define IDS_DELETE_WORD 1012
#define IDS_CHANGE_WORD 1013
#define IDS_ON_TOP 1014
