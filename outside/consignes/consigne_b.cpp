#include "outside/consignes/consigne_b.h"

namespace odra {

// Being written.
Consigne_B::Consigne_B(QWidget *parent, int seriesIndex, int addressCode, int learner, bool history)
    : QDialog(parent), m_series(seriesIndex), m_address(addressCode), m_learner(learner), m_history(history)
{
}

} // namespace odra
