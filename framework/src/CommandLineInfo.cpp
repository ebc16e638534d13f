/*
 * Splits each argument into a flag (a leading "/" or "-", stripped) or a plain parameter and hands
 * it to ParseParam, whose base form ignores it.
 */
#include "WinApp.h"

void CCommandLineInfo::ParseParam(const char*, BOOL, BOOL) {}

void CCommandLineInfo::ParseArguments(const std::vector<std::string>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        bool flag = !argument.empty() && (argument[0] == '/' || argument[0] == '-');
        ParseParam(argument.c_str() + (flag ? 1 : 0), flag, i + 1 == arguments.size());
    }
}
