#pragma once
// libharu's functions, taken from the library the first time a PDF document
// is made: a run that prints no PDF never loads it, and the programs start
// without the memory that it and its PNG and zlib libraries would take.
#include <hpdf.h>

#include <string_view>

namespace kesp::pdf {

// The functions the PDF printer uses, by their names without "HPDF_".
#define KESP_LIBHARU_FUNCTIONS(F)                                                                          \
  F(New) F(Free) F(SetCompressionMode) F(SetInfoAttr) F(GetFont) F(AddPage) F(SaveToStream) F(GetStreamSize) \
  F(ResetStream) F(ReadFromStream) F(Page_SetWidth) F(Page_SetHeight) F(Page_SetGrayFill)                   \
  F(Page_SetGrayStroke) F(Page_SetRGBFill) F(Page_SetLineWidth) F(Page_SetDash) F(Page_SetFontAndSize)      \
  F(Page_BeginText) F(Page_TextOut) F(Page_EndText) F(Page_Rectangle) F(Page_Circle) F(Page_MoveTo)          \
  F(Page_LineTo) F(Page_Fill) F(Page_Stroke) F(Page_FillStroke)

struct Libharu {
#define KESP_LIBHARU_MEMBER(name) decltype(&HPDF_##name) name;
  KESP_LIBHARU_FUNCTIONS(KESP_LIBHARU_MEMBER)
#undef KESP_LIBHARU_MEMBER
};

// The library's functions, loaded on the first call; a library that cannot
// be loaded is a DestinationFault (a device fault), and the next call tries again.
const Libharu& Haru();

// Once a load has failed, why, and what to install: "the PDF printer needs
// libharu, which could not be loaded (...): install the package ..."; empty
// before. Read at any moment, from a signal handler too.
std::string_view LibharuMissing() noexcept;

}  // namespace kesp::pdf
