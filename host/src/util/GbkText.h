// GBK (code page 936) text as UTF-8, for what the terminal prints of the
// plug-in's texts.
#pragma once

#include <string>

// GBK bytes as UTF-8; bytes that start no GBK character become U+FFFD.
std::string GbkToUtf8(const std::string &gbk);
