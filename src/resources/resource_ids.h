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
