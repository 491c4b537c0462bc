#pragma once

#include <vector>

#include "ofx/plugin/Controls.h"
#include "ofx/plugin/Declared.h"
#include "ofx/plugin/Definitions.h"
#include "ofx/plugin/EffectContext.h"
#include "ofx/plugin/Slider.h"

namespace vorlane::ofx {

/// The body that all pages share. A page lists its controls once, in its constructor and in the order in which the host
/// shows them; from that list this class defines the parameters, finds them in an instance and reads them into the
/// state. A control goes into the group that was added last.
class ControlPage : public EffectContext {
public:
    void describe(OFX::PageParamDescriptor& page, OFX::ImageEffectDescriptor& desc, OFX::ContextEnum context) override;
    State update_state(State state, const OFX::RenderArguments& args) override;

protected:
    /// Where the next parameter is defined.
    struct Layout {
        OFX::ImageEffectDescriptor& desc;
        OFX::PageParamDescriptor& page;
        OFX::GroupParamDescriptor group{};
    };

    using EffectContext::EffectContext;

    void add_group(const char* name, Labels labels, const char* hint, GroupOptions options = {});
    Slider add_slider(const char* name, const char* label, const char* hint, Field<SliderValue> field,
                      SliderOptions options = {});
    /// A number of frames.
    void add_period(const char* name, const char* hint, Field<int&> field);
    /// Without a field, the page reads it itself.
    OFX::BooleanParam add_switch(const char* name, Labels labels, Field<bool&> field, SwitchOptions options = {});
    OFX::ChoiceParam add_choice(const char* name, const char* label, const char* hint, ChoiceOptions options = {});
    /// Hidden until the page finds its catalogue empty.
    OFX::PushButtonParam add_download_button(const char* name);
    /// A hidden integer that remembers a selector's choice while its options change.
    OFX::IntParam add_hash(const char* name, const char* label, bool persistent);

    /// A parameter of any other kind, which `define` defines and the page reads itself.
    template <class Param = OFX::Param>
    Param add_param(const char* name, std::function<void(Layout&, const char* name)> define) {
        definitions_.push_back([name, define](Layout& layout) { define(layout, name); });
        return find_param<Param>(name);
    }

    /// The range and default that a slider of `field` declares.
    static Declared declared_slider(const Field<SliderValue>& field, const SliderOptions& options = {});

    /// When `name` is one of the sliders, the others take its value.
    static void move_together(std::span<Slider> sliders, const std::string& name, OfxTime time);

private:
    std::vector<std::function<void(Layout&)>> definitions_;
    std::vector<std::function<void(State&, OfxTime)>> readings_;
};

}  // namespace vorlane::ofx
