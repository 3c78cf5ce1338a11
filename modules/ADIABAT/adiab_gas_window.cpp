#include "adiab_gas_window.h"

#include "adiab_container.h"
#include "adiab_host.h"
#include "adiabat_ids.h"
#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"

TAdiabGasWindow::TAdiabGasWindow(TAdiabHost* host)
    : TBufWindow(host, ID_GASWINDOW, LoadRect(ID_GASWINDOW, host->GetModule()), TOWLx::ptZero),
      container(new TAdiabContainer(this, ID_CONTAINER, TRect(0, 0, Width(), Height()))) {}
