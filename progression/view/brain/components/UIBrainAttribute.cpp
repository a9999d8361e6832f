/*
 * Shows one table row per brain type, in the order of BrainModel::arrBrainType. Init sets the
 * renderer before the first Refresh. Setting the item count, even to the same number, is what
 * makes the list render its rows again and so reread the values.
 */
#include "progression/view/brain/components/UIBrainAttribute.h"

#include "UI/Brain/BrainAttributeRender.h"
#include "progression/model/brain/BrainModel.h"

namespace mirvel::UI::Brain {
namespace {

void RenderAttribute(int index, Element& item) {
    auto* row = item.As<UIBrainAttributeRender>();
    const BrainType type = BrainModel::arrBrainType[index];
    const int value = BrainModel::inst().GetBrainValue(type);
    // Gives rows 0, 2 and 4 a background, which stripes the table.
    row->imgBg->SetVisible(index % 2 == 0);
    row->txtBrainType->SetText(BrainModel::GetBrainTypeDesc(type));
    row->txtBrainValue->SetText(std::to_string(value));
    row->txtBrainTop->SetText(fmt::format("{}%", BrainModel::GetBrainTop(value)));
}

} // namespace

void UIBrainAttribute::Init() {
    lstBrainAttribute->itemRenderer = &RenderAttribute;
    Refresh();
    BrainModel::inst().AddListener(BrainEvent::BRAIN_VALUE_UPDATE, {this, &UIBrainAttribute::Refresh});
}

void UIBrainAttribute::Refresh() {
    lstBrainAttribute->SetNumItems(BrainModel::arrBrainType.size());
}

} // namespace mirvel::UI::Brain
