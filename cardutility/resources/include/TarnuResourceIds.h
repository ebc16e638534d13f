// Resource ids of the card utility: shared by the resource library's scripts
// and the card utility's code. Plain #defines so that the resource compiler
// reads this file too. The ids are the same in every language.
#pragma once

// ---- dialog and property-page templates ----
#define IDD_WIRELESS_NETWORKS       106  // page
#define IDD_DIAGNOSTICS             132  // page
#define IDD_ABOUT                   134  // page
#define IDD_ADVANCED_SCAN           135  // dialog
// Pages 136 and 137 share one properties sheet, whose caption is IDS_NETWORK_PROPERTIES (154), and
// both take their width from ASSOC_W in the layout headers: 240 units in standard.h and 265 in
// wide.h.
#define IDD_ASSOCIATION             136  // page of the network properties sheet
#define IDD_AUTHENTICATION          137  // page of the network properties sheet
#define IDD_WPA_PSK                 142  // dialog
#define IDD_LEAP_PROPERTIES         143  // dialog
#define IDD_MD5_PROPERTIES          144  // dialog
// One template for three EAP methods. The five IDS_TUNNELED_ strings, 155 to 159, run
// consecutively and sit beside the tunneled controls of this template.
#define IDD_TLS_PROPERTIES          146  // dialog, also serves TTLS and PEAP
#define IDD_LINK_STATUS             149  // page
// Dialog 152 is the only dialog with its own width in the layout headers, WEP_KEYS_W: 240 units in
// standard.h and 277 in wide.h.
#define IDD_WEP_KEYS                152  // dialog: four keys or a pass phrase
#define IDD_WEP_KEY                 153  // dialog: one key

// ---- menu ----
#define IDR_TRAY_MENU               150  // also the tray icon's id
// Tray command ids start above 32767, which keeps them apart from the control ids (1001 to 1274)
// and the template ids in this file. The numbers leave gaps (32773, 32777 and others), so no id
// can be derived from another.
#define ID_TRAY_WIRELESS_NETWORKS   32771
#define ID_TRAY_CONNECTION_DETAILS  32772
#define ID_TRAY_DIAGNOSTICS         32774
#define ID_TRAY_EXIT                32775
#define ID_TRAY_ABOUT               32776
#define ID_TRAY_HELP                32778
#define ID_TRAY_DISABLE_WZC         32781
#define ID_TRAY_ENABLE_WZC          32782

// ---- icons ----
#define IDI_UTILITY                 128  // program and tray icon
#define IDI_MOVE_UP                 157
#define IDI_MOVE_DOWN               158
// The five signal icons use 512 to 516 but are not in order of strength: good is 512 and excellent
// 513. Choose each one by name, never as 512 plus a level.
#define IDI_SIGNAL_GOOD             512
#define IDI_SIGNAL_EXCELLENT        513
#define IDI_SIGNAL_MARGINAL         514
#define IDI_SIGNAL_WEAK             515
#define IDI_SIGNAL_NONE             516

// ---- bitmaps (magenta 0xFF00FF is transparent) ----
#define IDB_LOGO                    131  // 183 x 51, 24-bit
// Shares 134 with IDD_ABOUT. Windows looks resources up by type and id together, so a bitmap and a
// dialog may carry the same number.
#define IDB_LIST_IMAGES             134  // eight 16 x 16 images, 256 colours
#define IDB_TAB_PICTURES            159  // four 139 x 46 tab pictures, 24-bit
// Positions in the eight-image strip of IDB_LIST_IMAGES, counted from 0, not resource ids. Only 0
// to 3 are named; for example, LIST_IMAGE_OUT_OF_RANGE picks the fourth image.
#define LIST_IMAGE_EMPTY            0
#define LIST_IMAGE_IN_RANGE         1
#define LIST_IMAGE_CONNECTED        2
#define LIST_IMAGE_OUT_OF_RANGE     3

// ---- strings ----
#define IDS_BAD_WEP_KEY             105
#define IDS_BAD_PASS_PHRASE         106
// Card states use 107, 108, 112, 113 and 122 to 125 rather than one run, so no state can be turned
// into its string id by adding an offset.
#define IDS_STATE_NOT_AVAILABLE     107
#define IDS_STATE_CONNECTED         108
#define IDS_STATE_DISCONNECTED      112
#define IDS_STATE_INT_TEST_FAIL     113
#define IDS_TYPE_AD_HOC             115
#define IDS_TYPE_INFRASTRUCTURE     116
#define IDS_UNREADABLE_VALUE        121  // a single blank
#define IDS_STATE_ASSOCIATED        122
#define IDS_STATE_CARD_NOT_PRESENT  123
#define IDS_STATE_RADIO_DISABLED    124
#define IDS_STATE_SCANNING          125
#define IDS_LABEL_AP_MAC_ADDRESS    126
#define IDS_LABEL_AD_HOC_ADDRESS    127
// The seven headers 128 to 134 run consecutively, 135 and 136 follow as a pair, and 223 to 225 sit
// apart near the end.
#define IDS_COLUMN_SSID             128
#define IDS_COLUMN_BSSID            129
#define IDS_COLUMN_FREQUENCY        130
#define IDS_COLUMN_PRIVACY          131
#define IDS_COLUMN_TYPE             132
#define IDS_COLUMN_SIGNAL           133
#define IDS_COLUMN_RATES            134
#define IDS_COLUMN_TESTS            135
#define IDS_COLUMN_RESULTS          136
// LEAP and MD5 each have a user-name and a password message, while PEAP, TLS and TTLS have only a
// user-name one. 142 to 144 are unused here.
#define IDS_BAD_LEAP_USERNAME       137
#define IDS_BAD_LEAP_PASSWORD       138
#define IDS_BAD_MD5_USERNAME        139
#define IDS_BAD_MD5_PASSWORD        140
#define IDS_BAD_PEAP_USERNAME       141
#define IDS_BAD_TLS_USERNAME        145
#define IDS_BAD_TTLS_USERNAME       146
#define IDS_BAD_WPA_KEY             147
// 148 to 153 run in this order, with WPA-PSK between TLS and LEAP, so the order is neither
// alphabetical nor grouped by kind.
#define IDS_EAP_PEAP                148
#define IDS_EAP_TLS                 149
#define IDS_EAP_WPA_PSK             150
#define IDS_EAP_LEAP                151
#define IDS_EAP_MD5                 152
#define IDS_EAP_TTLS                153
#define IDS_NETWORK_PROPERTIES      154  // network properties sheet caption
#define IDS_TUNNELED_CHAP           155
#define IDS_TUNNELED_MSCHAP         156
#define IDS_TUNNELED_MSCHAPV2       157
#define IDS_TUNNELED_PAP            158
#define IDS_TUNNELED_EAP_MD5        159
#define IDS_PROPERTIES_SUFFIX       160  // begins with a blank
#define IDS_LOG_EXTENSION           165
#define IDS_LOG_DEFAULT_NAME        166
#define IDS_LOG_TIME_FORMAT         167  // %c
// The arguments must come as a string, an int and a string, in that order. Under printf-style
// formatting, an argument of another type is undefined behaviour.
#define IDS_TRAY_TIP_FORMAT         168  // %s, %d, %s
// 169 to 173 rise one step per quality level, from not connected up to excellent; for example,
// weak is 170 and good is 172.
#define IDS_QUALITY_NOT_CONNECTED   169
#define IDS_QUALITY_WEAK            170
#define IDS_QUALITY_MARGINAL        171
#define IDS_QUALITY_GOOD            172
#define IDS_QUALITY_EXCELLENT       173
#define IDS_AUTH_OPEN               174
#define IDS_AUTH_WPA_PSK            176
// %2d pads to at least two characters, so 6 and 11 give " 6, 11" while 11 and 6 give "11, 6".
#define IDS_CHANNEL_FORMAT          177  // %2d, %d
#define IDS_AUTH_WPA                178
#define IDS_ENCRYPTION_WEP          179
#define IDS_ENCRYPTION_TKIP         180
#define IDS_AUTH_SHARED             181
#define IDS_AUTH_DISABLED           182
#define IDS_ENCRYPTION_DISABLED     183
#define IDS_CONNECTION_UNAVAILABLE  186
#define IDS_TEST_NIC                187
#define IDS_TEST_IP                 188
#define IDS_TEST_OTHER_NETWORKS     189
#define IDS_TEST_ASSOCIATION        190
#define IDS_TEST_PASSED             191
#define IDS_TEST_FAILED             192
#define IDS_ENCRYPTION_AES          196
#define IDS_DEVICE_NOT_CONNECTED    205
#define IDS_NETWORKS_AVAILABLE      206
#define IDS_RIGHTS_LINE             207
#define IDS_SETTINGS_KEY_NAME       208
#define IDS_MACHINE_KEY_NAME        209
#define IDS_APPLICATION_NAME        210
#define IDS_COMPANY_NAME            211
#define IDS_NO_USER_CERTIFICATE     212
// Each cipher has a pair of strings, the second for the no-keys case: WEP 214 and 216, TKIP 217
// and 218, AES 219 and 220. 215 covers the disabled case.
#define IDS_WEP_STATUS_WEP          214
#define IDS_WEP_STATUS_DISABLED     215
#define IDS_WEP_STATUS_WEP_NO_KEYS  216
#define IDS_WEP_STATUS_TKIP         217
#define IDS_WEP_STATUS_TKIP_NO_KEYS 218
#define IDS_WEP_STATUS_AES          219
#define IDS_WEP_STATUS_AES_NO_KEYS  220
#define IDS_AUTH_WPA_NONE           221
#define IDS_BAD_SSID                222
#define IDS_COLUMN_ISSUED_TO        223
#define IDS_COLUMN_ISSUED_BY        224
#define IDS_COLUMN_EXPIRATION       225

// The framework's own messages, shown when a field that must hold an integer does not,
// when the integer is outside the range the field allows, and when a text is longer
// than the vendor library stores.
#define IDS_FRAMEWORK_PARSE_INT     61712
// 61712 is 0xF110, far above the program's own strings at 105 to 225. These four follow the
// framework's numbering rather than this file's.
#define IDS_FRAMEWORK_INT_RANGE_1_4 61713
#define IDS_FRAMEWORK_WRITE_FAILED  61714  // %s: the file
#define IDS_FRAMEWORK_TEXT_TOO_LONG 61715

// ---- controls of 106 Wireless Networks ----
#define IDC_NETWORKS_AVAILABLE_GROUP    1167
// Control ids only need to be unique within one template, so numbers repeat across the groups
// below: 1001 and 1002 appear three times each, and 1065, 1066, 1200, 1270 and 1271 twice each.
#define IDC_NETWORKS_AVAILABLE_HINT     1166
#define IDC_NETWORKS_AVAILABLE_LIST     1041
#define IDC_NETWORKS_ADD                1037
#define IDC_NETWORKS_REFRESH            1038
#define IDC_NETWORKS_PREFERRED_GROUP    1169
#define IDC_NETWORKS_PREFERRED_HINT     1168
#define IDC_NETWORKS_PREFERRED_LIST     1042
#define IDC_NETWORKS_MOVE_UP            1039
#define IDC_NETWORKS_MOVE_DOWN          1040
#define IDC_NETWORKS_MANUAL_ADD         1036
#define IDC_NETWORKS_REMOVE             1007
#define IDC_NETWORKS_PROPERTIES         1008
#define IDC_NETWORKS_WZC_MANAGED        1220
#define IDC_NETWORKS_WZC_HOW_TO_ENABLE  1221
#define IDC_NETWORKS_OPEN_CONNECTIONS   1001
#define IDC_NETWORKS_WZC_HELP_HINT      1222
#define IDC_NETWORKS_PRIORITY_LABEL     1233
#define IDC_NETWORKS_ADVANCED_SCAN      1002

// ---- controls of 132 Diagnostics ----
#define IDC_DIAG_MAC_LABEL              1236
#define IDC_DIAG_IP_LABEL               1237
#define IDC_DIAG_TEST_LIST              1003
// 1002 is also IDC_NETWORKS_ADVANCED_SCAN on page 106. Each page is its own window and looks its
// controls up among its own children, so each finds the right one.
#define IDC_DIAG_SELECT_ALL             1002
#define IDC_DIAG_DESELECT_ALL           1004
#define IDC_DIAG_STOP                   1005
#define IDC_DIAG_RUN                    1006
#define IDC_DIAG_MAC_VALUE              1066
#define IDC_DIAG_IP_VALUE               1065

// ---- controls of 134 About ----
#define IDC_ABOUT_HARDWARE_GROUP        1238
#define IDC_ABOUT_BOARD_LABEL           1240
#define IDC_ABOUT_FIRMWARE_LABEL        1241
// Label and value ids are unrelated numbers (for example, 1240 and 1049), so labels and values are
// paired only by name.
#define IDC_ABOUT_BOARD_VALUE           1049
#define IDC_ABOUT_FIRMWARE_VALUE        1047
#define IDC_ABOUT_SOFTWARE_GROUP        1239
#define IDC_ABOUT_DRIVER_LABEL          1242
#define IDC_ABOUT_MANAGER_LABEL         1243
#define IDC_ABOUT_DRIVER_VALUE          1046
#define IDC_ABOUT_MANAGER_VALUE         1045
#define IDC_ABOUT_RIGHTS                1189
#define IDC_ABOUT_LOGO                  1070

// ---- controls of 135 Advanced Scan ----
#define IDC_SCAN_START_LOGGING          1063
#define IDC_SCAN_START_MONITORING       1064
#define IDC_SCAN_LIST                   1061
#define IDC_SCAN_STOP_MONITORING        1066
#define IDC_SCAN_STOP_LOGGING           1065

// ---- controls of 136 Association ----
#define IDC_ASSOC_SSID                  1067
#define IDC_ASSOC_AUTHENTICATION        1196
#define IDC_ASSOC_AUTH_PROPERTIES       1001
#define IDC_ASSOC_ENCRYPTION            1200
#define IDC_ASSOC_ENCRYPTION_PROPERTIES 1002
#define IDC_ASSOC_ALLOW_MIXED_CELLS     1217
#define IDC_ASSOC_AD_HOC                1165
#define IDC_ASSOC_CHANNEL               1012
#define IDC_ASSOC_SSID_LABEL            1197
#define IDC_ASSOC_CHANNEL_LABEL         1199
#define IDC_ASSOC_KEY_GROUP             1198
#define IDC_ASSOC_ENCRYPTION_LABEL      1216
#define IDC_ASSOC_AUTHENTICATION_LABEL  1215

// ---- controls of 137 Authentication ----
#define IDC_AUTH_INTRO                  1223
#define IDC_AUTH_ENABLE_8021X           1074
#define IDC_AUTH_EAP_TYPE               1075
#define IDC_AUTH_EAP_PROPERTIES         1076
#define IDC_AUTH_AS_COMPUTER            1077
#define IDC_AUTH_AS_GUEST               1078
#define IDC_AUTH_EAP_GROUP              1091
#define IDC_AUTH_WEP_ONLY_NOTE          1224

// ---- controls of 142 WPA-PSK ----
#define IDC_WPA_PSK_KEY                 1111
#define IDC_WPA_PSK_KEY_LABEL           1247

// ---- controls of 143 LEAP ----
#define IDC_LEAP_USERNAME               1103
#define IDC_LEAP_PASSWORD               1104
#define IDC_LEAP_USE_NETWORK_EAP        1105
#define IDC_LEAP_ROGUE_AP_DETECTION     1106
#define IDC_LEAP_ALLOW_RETRY            1107
#define IDC_LEAP_TIMEOUT                1108
#define IDC_LEAP_USERNAME_LABEL         1248
#define IDC_LEAP_PASSWORD_LABEL         1249
#define IDC_LEAP_CCX_GROUP              1250
#define IDC_LEAP_TIMEOUT_LABEL          1110
// The spin and its edit (1109 and 1108) have adjacent numbers, but a spin control's buddy comes
// from template order or an explicit buddy setting, never from its id.
#define IDC_LEAP_TIMEOUT_SPIN           1109

// ---- controls of 144 MD5 Challenge ----
#define IDC_MD5_USERNAME                1112
#define IDC_MD5_PASSWORD                1113
#define IDC_MD5_USERNAME_LABEL          1270
#define IDC_MD5_PASSWORD_LABEL          1271

// ---- controls of 146 TLS/Smart Card (and TTLS, PEAP) ----
#define IDC_TLS_USERNAME                1127
#define IDC_TLS_SERVER_NAME             1129
#define IDC_TLS_TUNNELED_USERNAME       1132
#define IDC_TLS_TUNNELED_PASSWORD       1133
#define IDC_TLS_TUNNELED_METHOD         1134
#define IDC_TLS_USERNAME_LABEL          1251
#define IDC_TLS_TUNNELED_USERNAME_LABEL 1252
#define IDC_TLS_TUNNELED_PASSWORD_LABEL 1253
#define IDC_TLS_CERTIFICATE_GROUP       1256
#define IDC_TLS_USE_CLIENT_CERTIFICATE  1126
#define IDC_TLS_CERTIFICATE_LIST        1128
#define IDC_TLS_SERVER_NAME_LABEL       1122
#define IDC_TLS_ALLOW_INTERMEDIATE_CA   1130
#define IDC_TLS_ALLOW_SUBDOMAINS        1131
#define IDC_TLS_TUNNELED_GROUP          1255
#define IDC_TLS_TUNNELED_METHOD_LABEL   1254

// ---- controls of 149 Link Status ----
#define IDC_LINK_CONNECTION_GROUP       1268
#define IDC_LINK_STATUS_LABEL           1234
#define IDC_LINK_STATUS                 1147
#define IDC_LINK_TYPE_LABEL             1257
#define IDC_LINK_TYPE                   1148
#define IDC_LINK_SSID_LABEL             1258
#define IDC_LINK_SSID                   1149
#define IDC_LINK_BSSID_LABEL            1176  // text set by the page: AP or ad-hoc address
#define IDC_LINK_BSSID                  1150
#define IDC_LINK_FREQUENCY_LABEL        1259
#define IDC_LINK_FREQUENCY              1151
#define IDC_LINK_ENCRYPTION_LABEL       1260
#define IDC_LINK_ENCRYPTION             1152
#define IDC_LINK_SIGNAL_BAR_LABEL       1261
#define IDC_LINK_SIGNAL_BAR             1153
#define IDC_LINK_SIGNAL_LABEL           1262
#define IDC_LINK_SIGNAL                 1156
#define IDC_LINK_NOISE_LABEL            1263
#define IDC_LINK_NOISE                  1157
#define IDC_LINK_SNR_LABEL              1264
#define IDC_LINK_SNR                    1158
#define IDC_LINK_CLIENT_MAC_LABEL       1265
#define IDC_LINK_CLIENT_MAC             1154
#define IDC_LINK_CLIENT_IP_LABEL        1266
#define IDC_LINK_CLIENT_IP              1155
#define IDC_LINK_ACTIVITY_GROUP         1269
#define IDC_LINK_PACKETS_TX_LABEL       1232
#define IDC_LINK_PACKETS_TX             1159
#define IDC_LINK_PACKETS_RX_LABEL       1231
#define IDC_LINK_PACKETS_RX             1160
#define IDC_LINK_RATES_LABEL            1267
#define IDC_LINK_RATES                  1161
#define IDC_LINK_RATE_LABEL             1230
#define IDC_LINK_RATE                   1162
#define IDC_LINK_AUTH_MODE_LABEL        1270
#define IDC_LINK_AUTH_MODE              1271

// ---- controls of 152 WEP keys ----
#define IDC_WEP_KEYS_MANUAL             1200  // first radio button of the group
#define IDC_WEP_KEYS_PASS_PHRASE_MODE   1206
// The key edits count down from 1214 while their labels count up from 1201. Key n is 1215 minus n
// and its label is 1200 plus n; for key 3 these are 1212 and 1203.
#define IDC_WEP_KEYS_KEY1               1214
#define IDC_WEP_KEYS_KEY2               1213
#define IDC_WEP_KEYS_KEY3               1212
#define IDC_WEP_KEYS_KEY4               1211
#define IDC_WEP_KEYS_INDEX              1209
#define IDC_WEP_KEYS_PASS_PHRASE        1208
// The pairing of a spin control with its edit depends on template order or an explicit setting,
// not on the ids 1210 and 1209.
#define IDC_WEP_KEYS_INDEX_SPIN         1210
#define IDC_WEP_KEYS_INDEX_LABEL        1205
#define IDC_WEP_KEYS_KEY1_LABEL         1201
#define IDC_WEP_KEYS_KEY2_LABEL         1202
#define IDC_WEP_KEYS_KEY3_LABEL         1203
#define IDC_WEP_KEYS_KEY4_LABEL         1204
#define IDC_WEP_KEYS_PASS_PHRASE_LABEL  1207

// ---- controls of 153 WEP key ----
#define IDC_WEP_KEY_KEY                 1274
// Ending the dialog with 1001 keeps the result apart from IDOK (1) and IDCANCEL (2), so the caller
// can branch three ways on it.
#define IDC_WEP_KEY_ADVANCED            1001  // also the dialog's result for "Advanced..."
#define IDC_WEP_KEY_LABEL               1272
