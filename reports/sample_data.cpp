/*
 * Supplies the fixed texts and figures of two sample estimates, a house and a college building.
 * The layout tables are arrays local to this file, reached from outside through spans;
 * HeadingBlock, TotalsBlock and FooterBlock place such entries at their lines and columns. Figures
 * are written as decimals and become whole cents in the Amounts constructor. Items and
 * subdivisions are entered separately, so a changed item needs its subdivision changed too: the
 * seven CAB items add up to the 16.01 hours and 2556.10 material of subdivision CAB.
 */
#include "reports/sample_data.h"

namespace kesp::reports {
namespace {

constexpr TextAt kCommonHeadingTexts[] = {
    {1, 1, "DATE: "},       {1, 7, "01/08/90"},   {1, 51, "Your Company Name Here"},
    {1, 125, "PAGE"},       {1, 131, "1"},        {2, 1, "TIME: "},
    {2, 7, "11:11:59"},     {4, 1, "ESTIMATE NUMBER"},
    {4, 27, "NAME: "},      {4, 60, "DATE: "},    {4, 66, "01/08/90"},
    {5, 27, "DESC: "},      {7, 79, "LABOR"},     {7, 91, "LABOR"},
    {7, 99, "MATERIAL"},    {7, 114, "OTHER"},    {8, 79, "HOURS"},
    {8, 92, "COST"},        {8, 103, "COST"},     {8, 115, "COST"},
    {8, 127, "TOTAL"},
};
constexpr TextAt kDetailTitleTexts[] = {{2, 51, "ESTIMATE DETAIL REPORT"}};
constexpr TextAt kSubdivisionTitleTexts[] = {{2, 48, "ESTIMATE SUBDIVISION REPORT"}};
constexpr TextAt kDivisionTitleTexts[] = {{2, 51, "ESTIMATE DIVISION REPORT"}};
// The values follow labels of the common heading: "NAME: " fills columns 27 to 32, so the name
// starts at 33. It has 27 columns before the "DATE: " at 60.
constexpr TextAt kHouseEstimateTexts[] = {
    {4, 18, "87010"},
    {4, 33, "MODEL HOME, LOT 27"},
    {5, 33, "SINGLE FAMILY HOUSE, 1850 SQ FT, TWO STORY, THREE BEDROOMS"},
};
// Uses the same lines and columns as the house estimate, so either one fits the common heading,
// but not both at once.
constexpr TextAt kCollegeEstimateTexts[] = {
    {4, 18, "ADMIN"},
    {4, 33, "COLLEGE ADMINISTRATION"},
    {5, 33, "THREE STORY ADMINISTRATION BUILDING, COMMUNITY COLLEGE"},
};
// These match the columns of CostItemRow: the description starts at 8, QUANTITY ends at 69 like
// the right-aligned number, and the unit starts at 71.
constexpr TextAt kItemColumnHeadingTexts[] = {
    {7, 1, "COST"}, {8, 1, "ITEM"}, {8, 8, "DESCRIPTION"}, {8, 62, "QUANTITY"}, {8, 71, "U/M"},
};

constexpr TextAt kFooterTexts[] = {
    {1, 1, "PREPARED BY:"},
    {3, 4, "Your Company Name Here"},
    {4, 6, "1200 Any Street"},
    {5, 5, "Anytown, ST 12345"},
};

}  // namespace

// The spans take their lengths from the arrays, so adding a text needs no change in the header,
// unlike the std::array tables below with their fixed counts. The arrays have static storage, so
// the views stay valid for the whole run.
extern const std::span<const TextAt> kCommonHeading = kCommonHeadingTexts;
extern const std::span<const TextAt> kDetailTitle = kDetailTitleTexts;
extern const std::span<const TextAt> kSubdivisionTitle = kSubdivisionTitleTexts;
extern const std::span<const TextAt> kDivisionTitle = kDivisionTitleTexts;
extern const std::span<const TextAt> kHouseEstimate = kHouseEstimateTexts;
extern const std::span<const TextAt> kCollegeEstimate = kCollegeEstimateTexts;
extern const std::span<const TextAt> kItemColumnHeadings = kItemColumnHeadingTexts;
extern const std::span<const TextAt> kFooter = kFooterTexts;

// {code, description (printed up to 54 characters), quantity, unit,
//  {labour hours, labour cost, material cost, other cost}}
extern const std::array<CostItem, 15> kDetailItems = {{
    {"APP004", "RANGE HOOD, 30 IN, DUCTED TO OUTSIDE, INSTALLED", 1, "EA", {1.50, 31.50, 89.00, 0.00}},
    {"BAT011", "TOILET PAPER HOLDER, CHROME, RECESSED", 2, "EA", {0.80, 16.80, 23.90, 0.00}},
    {"BLD001", "BUILDING PERMIT FEE, SINGLE FAMILY RESIDENCE", 1, "LS", {0.00, 0.00, 0.00, 385.00}},
    {"BLS001", "FOOTING AND FOUNDATION INSPECTION", 1, "LS", {0.00, 0.00, 0.00, 125.00}},
    {"BLS003", "FRAMING AND ROUGH-IN INSPECTION", 1, "LS", {0.00, 0.00, 0.00, 175.00}},
    {"BLS005", "FINAL INSPECTION AND CERTIFICATE OF OCCUPANCY", 1, "LS", {0.00, 0.00, 0.00, 175.00}},
    {"BLS007", "ADD FOR SOILS TESTING", 1, "LS", {0.00, 0.00, 0.00, 150.00}},
    {"BUI022", "LABOR PRICE TO INSTALL HEAVILY STAPLED, BUILDING PAPER", 1800, "SF", {5.22, 126.00, 0.00, 0.00}},
    {"CAB003", "36 W, 2 DOOR WALL CABINET 30 H, 12 D", 2, "EA", {1.60, 33.90, 238.00, 0.00}},
    {"CAB011", "18 W, 4 DRAWER BASE CABINET 34.5 H, 24 D", 1, "EA", {0.95, 20.10, 189.00, 0.00}},
    {"CAB015", "24 W, 1 DOOR, 1 DRAWER BASE CABINET 34.5 H, 24 D", 2, "EA", {1.90, 40.20, 310.00, 0.00}},
    {"CAB019", "36 W, CORNER BASE CABINET WITH LAZY SUSAN, 34.5 H", 1, "EA", {1.35, 28.55, 264.00, 0.00}},
    {"CAB023", "60 W, 4 DOOR, 4 DRAWER FRONT, SINK BASE CAB 34.5 H, 25 D", 1, "EA", {1.21, 25.60, 225.00, 0.00}},
    {"CAB031", "30 W, 2 DOOR VANITY BASE WITH CULTURED MARBLE TOP", 2, "EA", {2.40, 50.80, 412.00, 0.00}},
    {"CAB040", "PLASTIC LAMINATE COUNTER TOP, POST FORMED, 25 D", 24, "LF", {6.60, 139.70, 918.10, 0.00}},
}};

// {code, name, {labour hours, labour cost, material cost, other cost}}; the
// first six are the subdivisions of the cost items above.
extern const std::array<Subdivision, 16> kSubdivisions = {{
    {"APP", "Appliances", {1.50, 31.50, 89.00, 0.00}},
    {"BAT", "Bath Accessories", {0.80, 16.80, 23.90, 0.00}},
    {"BLD", "Building Permits and Fees", {0.00, 0.00, 0.00, 385.00}},
    {"BLS", "Building Inspection Service, Subcontract", {0.00, 0.00, 0.00, 625.00}},
    {"BUI", "Building Paper", {5.22, 126.00, 0.00, 0.00}},
    {"CAB", "Cabinets and Counter Tops", {16.01, 338.85, 2556.10, 0.00}},
    {"CON", "Concrete Footings, Walls and Slabs", {62.40, 1310.40, 3895.60, 0.00}},
    {"DOO", "Doors, Exterior and Interior", {18.50, 427.35, 2384.00, 0.00}},
    {"DRY", "Drywall, Subcontract", {0.00, 0.00, 0.00, 3978.00}},
    {"ELE", "Electrical, Subcontract", {0.00, 0.00, 0.00, 4350.00}},
    {"EXC", "Excavation and Backfill", {14.00, 294.00, 0.00, 1280.00}},
    {"FRA", "Framing Lumber and Labor", {248.60, 5520.75, 4020.70, 0.00}},
    {"INS", "Insulation", {21.30, 447.30, 1243.17, 0.00}},
    {"PAI", "Painting, Subcontract", {0.00, 0.00, 0.00, 2460.00}},
    {"PLU", "Plumbing, Subcontract", {0.00, 0.00, 0.00, 5150.00}},
    {"ROO", "Roofing, Asphalt Shingles", {31.50, 661.50, 1834.80, 0.00}},
}};

// {division, name, {labour hours, labour cost, material cost, other cost}}
extern const std::array<Division, 10> kDivisions = {{
    {1, "GENERAL REQUIREMENTS", {120.00, 2640.00, 1250.00, 9860.00}},
    {2, "SITE WORK", {376.19, 41.20, 50.20, 46598.00}},
    {3, "CONCRETE", {980.50, 21571.00, 28940.75, 0.00}},
    {4, "MASONRY", {640.25, 14085.50, 16230.40, 0.00}},
    {5, "METALS", {0.00, 0.00, 0.00, 17915.50}},
    {8, "DOORS AND WINDOWS", {210.40, 4628.80, 21460.00, 0.00}},
    {9, "FINISHES", {720.00, 15840.00, 12655.30, 8200.00}},
    {10, "SPECIALITIES", {42.00, 924.00, 6480.00, 0.00}},
    {11, "EQUIPMENT", {0.00, 0.00, 0.00, 9650.00}},
    {12, "FURNISHINGS", {18.00, 396.00, 10880.88, 0.00}},
}};

// The labels of the totals block as {line, column, text}.
constexpr TextAt kHouseTotalLabels[] = {
    {kAdministrationLine, 88, "GEN & ADMIN COST:"}, {kProfitLine, 88, "PROFIT:"}, {kEstimateTotalLine, 76, "ESTIMATE TOTAL:"}};
// Labels sit between the percent sign at column 85 and the amounts ending at 118.
constexpr TextAt kCollegeTotalLabels[] = {
    {kAdministrationLine, 87, "GEN & ADMIN COST:"}, {kProfitLine, 87, "PROFIT"}, {kEstimateTotalLine, 75, "ESTIMATE TOTAL:"}};

// {G&A rate, profit rate, labels, line width}
extern const TotalsLayout kHouseTotals = {1500, 2000, kHouseTotalLabels, 0};
// With the ten divisions' costs as base, 250297.53, G&A at 15 % is 37544.63, profit at 10 % of
// 287842.16 is 28784.22, and the estimate total is 316626.38.
extern const TotalsLayout kCollegeTotals = {1500, 1000, kCollegeTotalLabels, kReportWidth};

}  // namespace kesp::reports
