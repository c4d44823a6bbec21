#pragma once

/// Makes the developer tools known to templates. Only development builds link this.
void registerDevtoolsTypes();
