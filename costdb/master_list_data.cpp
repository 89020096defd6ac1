/*
 * Holds the fixed content of the cost item master list as compile-time tables: sections, items,
 * and one set of headings each for screen and paper. The four functions at the end hand the tables
 * out as read-only spans. Tables and texts have static storage, so a span stays valid for the
 * whole run. Sections and items are tied only by the first three characters of the item code.
 */
#include "costdb/master_list_data.h"

#include <array>

namespace kesp::costdb {

namespace {

constexpr std::array kSections = {
    CostSection{"APP", "Appraisal Fees"},
    CostSection{"ARC", "Architectural Illustrations"},
    CostSection{"BLP", "Blueprinting"},
    CostSection{"BLS", "Building Inspection Service, Subcontract"},
};

// code, description, unit, hours (1/10000), rate, labor, material, other (cents)
constexpr std::array kItems = {
    CostItem{"APP001", "$75,000 & LOWER, RESIDENCE, SINGLE FAMILY DWELLING", "LS", 0, 0, 0, 0, 33000},
    CostItem{"APP002", "$75,001 TO $150,000, RESIDENCE, SINGLE FAMILY DWELLING", "LS", 0, 0, 0, 0, 38500},
    CostItem{"APP003", "OVER $150,000, RESIDENCE, SINGLE FAMILY DWELLING", "LS", 0, 0, 0, 0, 45000},
    CostItem{"ARC002", "RENDERING, EXTERIOR PERSPECTIVE, PEN AND INK, 11 X 17", "EA", 0, 0, 0, 0, 27500},
    CostItem{"ARC003", "RENDERING, EXTERIOR PERSPECTIVE, FULL COLOR, 18 X 24", "EA", 0, 0, 0, 0, 65000},
    CostItem{"ARC004", "PRESENTATION FLOOR PLAN, COLORED, DRAWN IN HOUSE", "EA", 60000, 1475, 8850, 1250, 0},
    CostItem{"ARC005", "AERIAL VIEW RENDERING, FULL COLOR, FRAMED, 24 X 36", "EA", 0, 0, 0, 0, 125000},
    CostItem{"BLP001", "BLUEPRINT MADE ON ERASABLE VELLUM FROM BLUEPRINT", "SF", 0, 0, 0, 0, 145},
    CostItem{"BLP002", "BLUEPRINT, BLUE LINE ON BOND PAPER, FROM VELLUM", "SF", 0, 0, 0, 0, 18},
    CostItem{"BLP003", "SEPIA REPRODUCIBLE FROM ORIGINAL DRAWING", "SF", 0, 0, 0, 0, 65},
    CostItem{"BLP004", "FOLDING, COLLATING AND BINDING OF PLAN SETS, IN HOUSE", "EA", 2500, 1000, 250, 125, 0},
    CostItem{"BLP005", "PLAN SET DELIVERY AND PICKUP, LOCAL, IN HOUSE", "LS", 15000, 1250, 1875, 0, 0},
    CostItem{"BLS001", "BUILDING INSPECTION SERVICE, NEW RESIDENCE, COMPLETE", "LS", 0, 0, 0, 0, 47500},
};

// Row, column and text. The figure headings end in the last columns that kScreenItem gives: HRS/UM
// starts in 45 and ends in 50, which is hoursEnd. Move both together.
constexpr TextAt kScreenHeadings[] = {
    {1, 1, "AS OF 05/01/89"},
    {1, 26, "COST ITEM MASTER LIST"},
    {1, 69, "PAGE"},
    {1, 76, "1"},
    {2, 55, "LABOR"},
    {3, 1, "ITEM"},
    {3, 46, "LABOR"},
    {3, 54, "CST/UM"},
    {3, 66, "MATL"},
    {3, 74, "OTHER"},
    {4, 1, "CODE"},
    {4, 7, "DESCRIPTION"},
    {4, 41, "UM"},
    {4, 45, "HRS/UM"},
    {4, 53, "RATE/HR"},
    {4, 63, "COST/UM"},
    {4, 72, "COST/UM"},
};

// Aligned in the same way with kPrintedItem: the last COST/UM covers columns 125 to 131, and
// otherEnd is 131.
constexpr TextAt kPrintedHeadings[] = {
    {1, 1, "AS OF 04/27/89"},
    {1, 51, "Your Company Name Here"},
    {1, 125, "PAGE"},
    {1, 131, "1"},
    {2, 51, "COST ITEM MASTER LIST"},
    {4, 71, "UNIT"},
    {4, 79, "LABOR"},
    {4, 91, "LABOR"},
    {4, 102, "LABOR"},
    {4, 111, "MATERIAL"},
    {4, 127, "OTHER"},
    {5, 1, "ITEM CODE"},
    {5, 12, "DESCRIPTION"},
    {5, 71, "MEAS"},
    {5, 78, "HRS/UM"},
    {5, 91, "RT/HR"},
    {5, 100, "COST/UM"},
    {5, 112, "COST/UM"},
    {5, 125, "COST/UM"},
};

}  // namespace

std::span<const CostSection> CostSections() { return kSections; }
// The labor cost is stored, not computed, so it must be kept equal to hours times rate: ARC004 has
// 60000 (6 hours) at 1475, giving 8850 cents.
std::span<const CostItem> CostItems() { return kItems; }
std::span<const TextAt> ScreenListHeadings() { return kScreenHeadings; }
std::span<const TextAt> PrintedListHeadings() { return kPrintedHeadings; }

}  // namespace kesp::costdb
