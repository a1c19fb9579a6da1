// The tables the SPED generation reads.
#pragma once

// Creates, when missing, every table the generation reads on the network
// and local databases of the hub.
void CriarTabelasLidasPeloSped();
