// Registration of the framework's components.
