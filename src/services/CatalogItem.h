#pragma once

namespace Tovan::Utilities {

// An entry of a Catalog; id is set in the asset.
struct CatalogItem {
    int id = 0;
};

} // namespace Tovan::Utilities
