#pragma once

#include "engine/ui/scroll_position_controller.h"

namespace Engine {

/// One of a recycling view's few cells, which shows one item after another.
class RecyclingCell : public UiElement {
public:
    static void Describe(Type<RecyclingCell>& type);

    /// The item that it shows; -1 while it is hidden.
    int DataIndex() const { return m_dataIndex; }
    /// `position` is 0..1 along the view. Unless overridden, it anchors the cell that far across its parent.
    virtual void UpdatePosition(float position);

private:
    friend class RecyclingView;

    int m_dataIndex = -1;
};

/// Shows any number of items with just the cells that fit. To hand records to cells, derive from `RecyclingViewOf`.
class RecyclingView : public UiElement {
public:
    static void Describe(Type<RecyclingView>& type);

    /// The scroll position in items: the item with that index sits at `cellOffset`.
    void UpdatePosition(float position);
    /// Makes the cells if need be, and has each one that is shown update its content.
    void RefreshCells();

    /// With a `RecyclingCell` on its root.
    AssetRef<Template> cellTemplate;
    /// None: this object.
    Ref<Transform> cellContainer;
    float cellInterval = 0.2f;  ///< from one cell to the next, in 0..1 along the view
    float cellOffset = 0.5f;
    bool loop = false;
    /// Places the cells in every frame, and not only when the position changes.
    bool keepUpdating = false;
    /// If set, the view follows its position by itself, and shows as many items as it counts.
    Ref<ScrollPositionController> controller;

protected:
    void Wake() override;
    void LateUpdate() override;

    const std::vector<Ref<RecyclingCell>>& Cells() const { return m_cells; }
    /// Cells get their content anew, even those that keep their index.
    void ForgetShownItems();

    virtual int ItemCount() const { return controller ? controller->ItemCount() : 0; }
    virtual void OnCellMade(RecyclingCell&) {}
    /// `isNew`: the cell showed another item until now, or none.
    virtual void FillCell(RecyclingCell&, bool /*isNew*/) {}

private:
    void MakeCells(int count);
    void PlaceCells(bool refresh);

    std::vector<Ref<RecyclingCell>> m_cells;
    float m_position = 0;
};

/// A cell for items of type `Item`. `Context` is whatever the view shares with all its cells.
template <class Item, class Context>
class RecyclingCellOf : public RecyclingCell {
public:
    virtual void SetContext(std::shared_ptr<Context>) {}
    /// It begins to show this item. `UpdateContent` follows.
    virtual void OnSetVisible(const Item&) {}
    /// Also whenever the view refreshes its cells.
    virtual void UpdateContent(const Item& item) = 0;
};

template <class Item, class Context>
class RecyclingViewOf : public RecyclingView {
public:
    using Cell = RecyclingCellOf<Item, Context>;

    const std::vector<Item>& Items() const { return m_items; }
    void SetItems(std::vector<Item> items) {
        m_items = std::move(items);
        if (controller) controller->SetItemCount(ItemCount());
        ForgetShownItems();
        RefreshCells();
    }

    const std::shared_ptr<Context>& GetContext() const { return m_context; }
    void SetContext(std::shared_ptr<Context> context) {
        m_context = std::move(context);
        for (const Ref<RecyclingCell>& cell : Cells()) OnCellMade(*cell);
    }

protected:
    int ItemCount() const final { return static_cast<int>(m_items.size()); }

private:
    void OnCellMade(RecyclingCell& cell) final { dynamic_cast<Cell&>(cell).SetContext(m_context); }
    void FillCell(RecyclingCell& cell, bool isNew) final {
        const Item& item = m_items[cell.DataIndex()];
        if (isNew) dynamic_cast<Cell&>(cell).OnSetVisible(item);
        dynamic_cast<Cell&>(cell).UpdateContent(item);
    }

    std::vector<Item> m_items;
    std::shared_ptr<Context> m_context;
};

}  // namespace Engine
