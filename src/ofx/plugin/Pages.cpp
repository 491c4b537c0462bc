/*
 * Builds the pages that a setup's group includes, in one of two orders. Both public functions pass
 * a list of page types to `make_pages`, and the order of the template arguments is the order of
 * the result. The two lists name the same fifteen types, so a page added to one belongs in the
 * other as well.
 */
#include "ofx/plugin/Pages.h"

#include "ofx/plugin/interactions/BloomContext.h"
#include "ofx/plugin/interactions/BlurContext.h"
#include "ofx/plugin/interactions/ColorCheckerContext.h"
#include "ofx/plugin/interactions/ExportContext.h"
#include "ofx/plugin/interactions/FalseColorContext.h"
#include "ofx/plugin/interactions/FilmBreathContext.h"
#include "ofx/plugin/interactions/FilmExpandContext.h"
#include "ofx/plugin/interactions/FilmPrintContext.h"
#include "ofx/plugin/interactions/FilmProfileContext.h"
#include "ofx/plugin/interactions/GateWeaveContext.h"
#include "ofx/plugin/interactions/GrainContext.h"
#include "ofx/plugin/interactions/HalationContext.h"
#include "ofx/plugin/interactions/InputContext.h"
#include "ofx/plugin/interactions/OutputContext.h"
#include "ofx/plugin/interactions/VignetteContext.h"

namespace vorlane::ofx {
namespace {

template <class Page>
void add_if_included(Pages& pages, const PageSetup& setup) {
    // Tests a constant of the type, so a page that is left out is never constructed and adds no
    // controls.
    if (includes(setup.group, Page::kFeatures)) pages.push_back(std::make_unique<Page>(setup));
}

template <class... Page>
Pages make_pages(const PageSetup& setup) {
    // The comma fold below runs from left to right, which is what keeps the pages in argument
    // order.
    Pages pages;
    (add_if_included<Page>(pages, setup), ...);
    return pages;
}

}  // namespace

Pages make_pages_to_describe(const PageSetup& setup) {
    return make_pages<InputContext, FilmProfileContext, FilmExpandContext, FilmPrintContext, GrainContext,
                      HalationContext, BloomContext, VignetteContext, FilmBreathContext, GateWeaveContext,
                      FalseColorContext, OutputContext, ExportContext, BlurContext, ColorCheckerContext>(setup);
}

// Here grain follows halation and bloom, and blur and the colour checker precede false colour,
// output and export.
Pages make_pages_to_dispatch(const PageSetup& setup) {
    return make_pages<InputContext, FilmProfileContext, FilmExpandContext, FilmPrintContext, HalationContext,
                      BloomContext, GrainContext, VignetteContext, FilmBreathContext, GateWeaveContext, BlurContext,
                      ColorCheckerContext, FalseColorContext, OutputContext, ExportContext>(setup);
}

}  // namespace vorlane::ofx
