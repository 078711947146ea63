// The command line of deadrise is parsed here.
