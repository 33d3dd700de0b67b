/*
 * Passes the current form and its plot area's surface to the core.
 */
#include "module1form.h"

#include "form1.h"
#include "module1.h"
#include "picturebox.h"

namespace Module1 {

void PlotWaves()
{
    Form1 *form = Form1::instance();
    if (!form)
        return;
    PlotWaves(*form, form->Picture1->surface());
}

} // namespace Module1
